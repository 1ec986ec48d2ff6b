#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tolvi {

class ContentController;
class FileManager;
class Q4DownloadView;

// The translation window in its compact form (the selection panel, the tray) or its
// full form (the main window). It renders its controller's state and hands every click
// to it; it keeps no state of its own.
class ContentView final : public QWidget {
    Q_OBJECT
public:
    // Starts the controller's own task when shown, and closes it with the view.
    ContentView(std::shared_ptr<ContentController> controller, FileManager &files, QWidget *parent = nullptr);
    ~ContentView() override;

    ContentController &controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void build(FileManager &files);
    void connectController();
    void render();
    // The usual size, or the room the screen leaves, where the language's texts fit in it.
    void updateMinimumSize();
    // The window's minimum in most languages, as far as the screen has room for it.
    QSize usualMinimumSize() const;
    void renderPickers(const QString &language);
    void renderWayOut(const QString &language);
    void renderPanes(const QString &language);
    void exportReport();

    std::shared_ptr<ContentController> controller_;
    QString appliedAppearance_; // theme and language last applied

    QLabel *brand_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QPushButton *translateSelection_ = nullptr;
    QToolButton *settings_ = nullptr;

    QGroupBox *permission_ = nullptr;
    QLabel *permissionTitle_ = nullptr;
    QLabel *permissionSteps_ = nullptr;
    QLabel *permissionNote_ = nullptr;
    QPushButton *openPermission_ = nullptr;
    QPushButton *checkPermission_ = nullptr;

    QGroupBox *settingsBox_ = nullptr;
    QLabel *engineLabel_ = nullptr;
    QComboBox *engine_ = nullptr;
    QLabel *sourceLabel_ = nullptr;
    QComboBox *source_ = nullptr;
    QToolButton *swap_ = nullptr;
    QLabel *targetLabel_ = nullptr;
    QComboBox *target_ = nullptr;
    QLabel *wayOutReason_ = nullptr;
    QPushButton *useLocalEngine_ = nullptr;
    QLabel *offeredLanguages_ = nullptr;
    Q4DownloadView *q4Download_ = nullptr;

    QPushButton *reread_ = nullptr;
    QPushButton *translate_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *export_ = nullptr;
    QComboBox *style_ = nullptr;
    QPushButton *rephrase_ = nullptr;
    QLabel *rephraseNote_ = nullptr;

    QLabel *captureMethod_ = nullptr;
    QFrame *busyCard_ = nullptr;
    QLabel *phaseTitle_ = nullptr;
    QLabel *phaseLine_ = nullptr;
    QLabel *elapsed_ = nullptr;
    QLabel *status_ = nullptr;

    QGroupBox *sourcePane_ = nullptr;
    QPlainTextEdit *sourceText_ = nullptr;
    QGroupBox *resultPane_ = nullptr;
    QStackedWidget *result_ = nullptr;
    QLabel *waiting_ = nullptr;
    QPlainTextEdit *output_ = nullptr;
    QLabel *measurement_ = nullptr;
};

} // namespace tolvi
