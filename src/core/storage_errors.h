#pragma once

#include <algorithm>
#include <exception>
#include <initializer_list>

#include <QString>

#include "core/exceptions.h"

// Runs one data-source operation: the listed kinds of the program's exceptions pass unchanged,
// every other error becomes a ServerException of the operation's prefix and the error's text form.
template <class F>
auto storageErrorsAsServer(const QString& prefix, std::initializer_list<ExceptionKind> passing, F&& body)
{
    try {
        return body();
    } catch (const AppException& error) {
        if (std::ranges::find(passing, error.kind()) != passing.end())
            throw;
        throw ServerException(prefix + errorText(error));
    } catch (const std::exception& error) {
        throw ServerException(prefix + errorText(error));
    }
}
