#pragma once

#include <optional>

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// One logo of the branding page under its bold label: the upload area while there is no logo,
// else the image in its frame with a small red button that takes it away. A set logo is replaced
// only by removing it first.
class LogoBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int areaHeight = 120;

    LogoBox(const QString& label, QWidget* parent);

    void setLogo(const std::optional<QString>& base64);

signals:
    void uploadRequested();
    void removeRequested();

private:
    [[nodiscard]] QPushButton* buildUploadArea(const QString& label);
    [[nodiscard]] QWidget* buildImageFrame(const QString& label);

    QStackedWidget* m_stack;
    QPushButton* m_upload = nullptr;
    QLabel* m_image = nullptr;
    std::optional<QString> m_shown;
};
