#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QList>

#include "app/widgets/table/row_filter_proxy.h"
#include "app/widgets/table/row_table_model_base.h"

// Puts `root`, when it is a model, and every table model and filter proxy under it under
// QAbstractItemModelTester for as long as each lives: the first promise a model breaks, in any
// signal it sends or answer it gives, ends the test run.
inline void checkModels(QObject* root)
{
    QList<QAbstractItemModel*> models;
    if (auto* model = qobject_cast<QAbstractItemModel*>(root))
        models << model;
    for (RowTableModelBase* model : root->findChildren<RowTableModelBase*>())
        models << model;
    for (RowFilterProxy* proxy : root->findChildren<RowFilterProxy*>())
        models << proxy;
    for (QAbstractItemModel* model : models) {
        if (!model->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly))
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
    }
}
