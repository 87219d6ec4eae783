#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

// A framed box of notes in a form or a dialog: an icon, a bold title and its lines. The kind is
// its surface role: "info" (blue), "note" (grey), "warning" (orange), "amber", "danger" (red) or
// "success" (green). A box without a title shows the icon before its lines.
struct InfoBoxContent {
    QString icon = QStringLiteral("info");
    QString title = {};
    QStringList lines = {};
    QString kind = QStringLiteral("info");
};

// A form or card adds it with its title and lines, or through FormDialogFrame::addInfoBox().
class InfoBox : public QFrame {
    Q_OBJECT
public:
    InfoBox(const InfoBoxContent& content, QWidget* parent);

    // Replaces the lines (the add and edit modes of one form say different things).
    void setLines(const QStringList& lines);
    // Lets the user select and copy the lines (a path, an address).
    void setLinesSelectable();
    [[nodiscard]] QString text() const;

private:
    void showLines();

    QLabel* m_lines;
    QString m_text;
};
