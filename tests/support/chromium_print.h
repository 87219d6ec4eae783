#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Printable pages as headless Chromium prints them: for each page the text of each printed sheet,
// read back from the PDF with pdftotext in the order the glyphs stand (a name drawn reversed reads
// "++C"). The pages print side by side. None where Chromium or pdftotext is not installed. A page
// prints without its web fonts (no network) and without its print script.
[[nodiscard]] inline std::optional<QList<QStringList>> printedSheets(const QStringList& pages)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir folder;
    if (chromium.isEmpty() || pdftotext.isEmpty() || !folder.isValid())
        return std::nullopt;
    std::vector<std::unique_ptr<QProcess>> prints;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        QString page = pages[index];
        page.remove(QRegularExpression(QStringLiteral("@import url\\([^)]*\\);")));
        page.remove(
            QRegularExpression(QStringLiteral("<script>.*?</script>"), QRegularExpression::DotMatchesEverythingOption));
        const QString name = folder.filePath(QString::number(index));
        QFile file(name + QStringLiteral(".html"));
        if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0)
            return std::nullopt;
        file.close();
        auto& print = prints.emplace_back(std::make_unique<QProcess>());
        print->start(chromium, {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                                QStringLiteral("--no-sandbox"), QStringLiteral("--no-pdf-header-footer"),
                                QStringLiteral("--user-data-dir=") + name + QStringLiteral(".profile"),
                                QStringLiteral("--print-to-pdf=") + name + QStringLiteral(".pdf"),
                                QUrl::fromLocalFile(name + QStringLiteral(".html")).toString()});
    }
    QList<QStringList> printed;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const QString pdf = folder.filePath(QString::number(index) + QStringLiteral(".pdf"));
        if (!prints[size_t(index)]->waitForFinished(120'000) || !QFile::exists(pdf))
            return std::nullopt;
        QProcess text;
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        if (!text.waitForFinished(60'000))
            return std::nullopt;
        QStringList sheets = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
            sheets.removeLast();
        printed.append(sheets);
    }
    return printed;
}
