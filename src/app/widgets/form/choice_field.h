#pragma once

#include <QStringList>
#include <QWidget>

#include "app/widgets/form/form_field.h"

class QAction;
class QCompleter;
class QStringListModel;

// A text field with a list of choices under it while it has focus: the choices whose text
// contains the typed text, ignoring case, in their own order. A tap on a choice chooses it; the
// arrow at the end opens the whole list filtered by the text; Alt+Down and F4 open it unfiltered,
// the shown choice marked. A typed text chooses nothing.
// A form gives it the holder's choices with setChoices() and reads text() when it submits. The list
// shows a long stored choice cut to `shownChoiceLength` characters, each in its reading order;
// choosing it puts the whole text in the field.
class ChoiceField : public QWidget {
    Q_OBJECT
public:
    ChoiceField(const FormField::Options& options, int listWidth, QWidget* parent = nullptr);

    void setChoices(const QStringList& choices);
    [[nodiscard]] QString text() const;
    // Puts the owner's text in place unless the field already shows it (the cursor stays put).
    void setText(const QString& text);
    void setHint(const QString& hint);
    void setError(const std::optional<QString>& error);
    [[nodiscard]] std::optional<QString> error() const;
    void setLoading(bool loading) { m_field->setLoading(loading); }

public slots:
    void openList();

signals:
    void chosen(const QString& choice);
    void textEdited(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareList();
    void showList(const QString& prefix);
    void openWholeList();
    void placeList();

    FormField* m_field;
    QStringListModel* m_model;
    QCompleter* m_completer = nullptr;
    QAction* m_arrow;
    int m_listWidth;
};
