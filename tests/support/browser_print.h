#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

// Printable pages as the browsers a centre opens them in print them: for each page the text of
// each printed sheet, read back from the PDF with pdftotext in the order the glyphs stand (a name
// drawn reversed reads "++C"). None where the browser or pdftotext is not installed. A page prints
// without its web fonts (no network) and without its print script, so what prints is the page's
// own fallback.

namespace browser_print {

// The pages as files "<index>.html" of the folder, offline and without their scripts.
[[nodiscard]] inline QStringList writtenPages(const QStringList& pages, const QTemporaryDir& folder)
{
    QStringList files;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        QString page = pages[index];
        page.remove(QRegularExpression(QStringLiteral("@import url\\([^)]*\\);")));
        page.remove(
            QRegularExpression(QStringLiteral("<script>.*?</script>"), QRegularExpression::DotMatchesEverythingOption));
        const QString name = folder.filePath(QString::number(index) + QStringLiteral(".html"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0)
            return {};
        files << name;
    }
    return files;
}

// The text of each sheet of each PDF.
[[nodiscard]] inline std::optional<QList<QStringList>> sheetsOf(const QStringList& pdfs)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QList<QStringList> printed;
    for (const QString& pdf : pdfs) {
        QProcess text;
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        if (!QFile::exists(pdf) || !text.waitForFinished(60'000))
            return std::nullopt;
        QStringList sheets = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
            sheets.removeLast();
        printed.append(sheets);
    }
    return printed;
}

// Headless Chromium prints the pages side by side, started at once and waited for in the end.
struct ChromiumPrints {
    std::vector<std::unique_ptr<QProcess>> prints;
    QStringList pdfs;

    [[nodiscard]] QStringList finished() const
    {
        for (const auto& print : prints)
            if (!print->waitForFinished(120'000))
                return {};
        return pdfs;
    }
};

[[nodiscard]] inline std::unique_ptr<ChromiumPrints> startChromium(const QString& chromium, const QStringList& files)
{
    auto started = std::make_unique<ChromiumPrints>();
    auto& [prints, pdfs] = *started;
    for (const QString& file : files) {
        const QString pdf = file + QStringLiteral(".pdf");
        auto& print = prints.emplace_back(std::make_unique<QProcess>());
        print->start(chromium, {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                                QStringLiteral("--no-sandbox"), QStringLiteral("--no-pdf-header-footer"),
                                QStringLiteral("--user-data-dir=") + file + QStringLiteral(".profile"),
                                QStringLiteral("--print-to-pdf=") + pdf, QUrl::fromLocalFile(file).toString()});
        pdfs << pdf;
    }
    return started;
}

// Firefox's remote control (Marionette) over 127.0.0.1: each message is its length, a colon and
// its JSON text; a command is [0, id, name, parameters], its answer [1, id, error, result].
class Marionette {
public:
    bool connectTo(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return m_socket.waitForConnected(30'000) && !message().isEmpty(); // the greeting
    }

    [[nodiscard]] std::optional<QJsonObject> command(const QString& name, const QJsonObject& parameters)
    {
        const QByteArray text = QJsonDocument(QJsonArray{0, ++m_id, name, parameters}).toJson(QJsonDocument::Compact);
        m_socket.write(QByteArray::number(text.size()) + ':' + text);
        const QJsonArray answer = QJsonDocument::fromJson(message()).array();
        if (answer.size() != 4 || !answer[2].isNull())
            return std::nullopt;
        return answer[3].toObject();
    }

private:
    QByteArray message()
    {
        while (!m_buffer.contains(':') && m_socket.waitForReadyRead(120'000))
            m_buffer += m_socket.readAll();
        const qsizetype colon = m_buffer.indexOf(':');
        if (colon < 0)
            return {};
        const qsizetype length = m_buffer.left(colon).toLongLong();
        while (m_buffer.size() < colon + 1 + length && m_socket.waitForReadyRead(120'000))
            m_buffer += m_socket.readAll();
        const QByteArray text = m_buffer.mid(colon + 1, length);
        m_buffer.remove(0, colon + 1 + length);
        return text;
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
    int m_id = 0;
};

// A profile that reaches nothing outside this machine and lets Firefox choose its control port.
inline bool writeOfflineProfile(const QString& folder)
{
    QFile prefs(folder + QStringLiteral("/user.js"));
    return prefs.open(QIODevice::WriteOnly) && prefs.write("user_pref(\"marionette.port\", 0);\n"
                                                           "user_pref(\"network.dns.disabled\", true);\n"
                                                           "user_pref(\"network.proxy.type\", 1);\n"
                                                           "user_pref(\"network.proxy.http\", \"127.0.0.1\");\n"
                                                           "user_pref(\"network.proxy.http_port\", 9);\n"
                                                           "user_pref(\"network.proxy.share_proxy_settings\", true);\n"
                                                           "user_pref(\"network.proxy.no_proxies_on\", \"\");\n") > 0;
}

// The port Firefox says it listens on ("Marionette INFO Listening on port 40969"), or 0.
inline quint16 marionettePort(QProcess& firefox)
{
    static const QRegularExpression listening(QStringLiteral("Listening on port (\\d+)"));
    QByteArray said;
    while (firefox.waitForReadyRead(120'000)) {
        said += firefox.readAllStandardOutput();
        if (const QRegularExpressionMatch found = listening.match(QString::fromUtf8(said)); found.hasMatch())
            return quint16(found.captured(1).toUInt());
    }
    return 0;
}

// Headless Firefox prints the pages one after the other, each on the paper its style sheet names.
[[nodiscard]] inline QStringList firefoxPdfs(const QString& firefox, const QStringList& files,
                                             const QTemporaryDir& folder)
{
    const QString profile = folder.filePath(QStringLiteral("firefox-profile"));
    if (!QDir().mkpath(profile) || !writeOfflineProfile(profile))
        return {};
    QProcess process;
    process.start(firefox, {QStringLiteral("--headless"), QStringLiteral("--marionette"), QStringLiteral("--no-remote"),
                            QStringLiteral("--profile"), profile});
    Marionette remote;
    QStringList pdfs;
    const quint16 port = marionettePort(process);
    if (port != 0 && remote.connectTo(port) && remote.command(QStringLiteral("WebDriver:NewSession"), {})) {
        for (const QString& file : files) {
            const QString pdf = file + QStringLiteral(".pdf");
            const bool loaded = remote
                                    .command(QStringLiteral("WebDriver:Navigate"),
                                             {{QStringLiteral("url"), QUrl::fromLocalFile(file).toString()}})
                                    .has_value();
            const std::optional<QJsonObject> printed =
                loaded ? remote.command(QStringLiteral("WebDriver:Print"), {{QStringLiteral("background"), true}})
                       : std::nullopt;
            QFile out(pdf);
            if (!printed || !out.open(QIODevice::WriteOnly) ||
                out.write(QByteArray::fromBase64((*printed)[QStringLiteral("value")].toString().toLatin1())) <= 0)
                break;
            pdfs << pdf;
        }
        (void)remote.command(QStringLiteral("Marionette:Quit"), {});
    }
    if (!process.waitForFinished(60'000))
        process.kill();
    return pdfs.size() == files.size() ? pdfs : QStringList();
}

} // namespace browser_print

enum class Browser { Chromium, Firefox };

[[nodiscard]] inline const char* browserName(Browser browser)
{
    return browser == Browser::Chromium ? "chromium" : "firefox-esr";
}

// Whether the browser and pdftotext are installed.
[[nodiscard]] inline bool canPrintWith(Browser browser)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(browserName(browser))).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The sheets of each page as each of the browsers prints them, the browsers printing at once;
// none when one of them or pdftotext is missing or a print failed.
[[nodiscard]] inline std::optional<QList<QList<QStringList>>> printedSheets(const QStringList& pages,
                                                                            const QList<Browser>& browsers)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !std::ranges::all_of(browsers, canPrintWith))
        return std::nullopt;
    const QStringList files = browser_print::writtenPages(pages, folder);
    if (files.size() != pages.size())
        return std::nullopt;
    std::unique_ptr<browser_print::ChromiumPrints> chromium;
    if (browsers.contains(Browser::Chromium))
        chromium = browser_print::startChromium(QStandardPaths::findExecutable(QStringLiteral("chromium")), files);
    QList<QList<QStringList>> printed;
    for (const Browser browser : browsers) {
        const QStringList pdfs =
            browser == Browser::Chromium
                ? chromium->finished()
                : browser_print::firefoxPdfs(QStandardPaths::findExecutable(QStringLiteral("firefox-esr")), files,
                                             folder);
        const std::optional<QList<QStringList>> sheets = browser_print::sheetsOf(pdfs);
        if (pdfs.size() != files.size() || !sheets)
            return std::nullopt;
        printed << *sheets;
    }
    return printed;
}

// The sheets of each page as headless Chromium prints them.
[[nodiscard]] inline std::optional<QList<QStringList>> printedSheets(const QStringList& pages)
{
    std::optional<QList<QList<QStringList>>> printed = printedSheets(pages, {Browser::Chromium});
    return printed ? std::optional(printed->front()) : std::nullopt;
}
