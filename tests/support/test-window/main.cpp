// A small Qt window for desktop tests. Prints "ready" once shown, then one line per key
// press it receives ("key Ctrl+C").
//   tolvi-test-window TITLE                a text field
//   tolvi-test-window TITLE field TEXT     a text field holding TEXT, all selected, and a password field
//   tolvi-test-window TITLE password       the same, with the password field focused
//   tolvi-test-window TITLE copies TEXT    no accessible text; Control+C puts TEXT on the clipboard
//   tolvi-test-window TITLE copies-late TEXT  the same, a second and a half after the keystroke
//   tolvi-test-window TITLE ignores-copy   no accessible text; Control+C does nothing
//   tolvi-test-window TITLE document TEXT  a text edit holding TEXT, its lines paragraphs, all selected
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

namespace {

// Modifier keys pressed on their own are not reported.
void report(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return;
    default:
        break;
    }
    const QString keys = QKeySequence(event->keyCombination()).toString();
    std::printf("key %s\n", qPrintable(keys));
    std::fflush(stdout);
}

// Reports the keys that reach its children.
class KeyReporter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            report(static_cast<QKeyEvent *>(event));
        return QObject::eventFilter(watched, event);
    }
};

// A surface that shows nothing to accessibility and copies only on request, at once or
// after a delay.
class CopySurface final : public QWidget {
public:
    CopySurface(QString copied, std::chrono::milliseconds delay)
        : copied_(std::move(copied))
        , delay_(delay)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        report(event);
        if (copied_.isEmpty() || event->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_C))
            return;
        QTimer::singleShot(delay_, this, [this] { QApplication::clipboard()->setText(copied_); });
    }

private:
    QString copied_;
    std::chrono::milliseconds delay_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(2);
    const QString text = arguments.value(3);

    QWidget window;
    window.setWindowTitle(arguments.value(1, QStringLiteral("Test window")));
    auto *layout = new QVBoxLayout(&window);
    QWidget *focused = nullptr;
    if (mode == QLatin1String("copies") || mode == QLatin1String("copies-late") || mode == QLatin1String("ignores-copy")) {
        using namespace std::chrono_literals;
        focused = new CopySurface(mode == QLatin1String("ignores-copy") ? QString() : text,
                                  mode == QLatin1String("copies-late") ? 1500ms : 0ms);
        layout->addWidget(focused);
    } else if (mode == QLatin1String("document")) {
        auto *document = new QTextEdit;
        document->setPlainText(text);
        focused = document;
        layout->addWidget(document);
    } else {
        auto *field = new QLineEdit(mode.isEmpty() ? QStringLiteral("some text") : text);
        auto *password = new QLineEdit(QStringLiteral("hunter2 secret"));
        password->setEchoMode(QLineEdit::Password);
        layout->addWidget(field);
        layout->addWidget(password);
        focused = mode == QLatin1String("password") ? password : field;
        auto *reporter = new KeyReporter(&window);
        field->installEventFilter(reporter);
        password->installEventFilter(reporter);
    }
    window.resize(320, 120);
    window.show();
    QTimer::singleShot(0, focused, [focused] {
        focused->setFocus();
        if (auto *field = qobject_cast<QLineEdit *>(focused))
            field->selectAll();
        if (auto *document = qobject_cast<QTextEdit *>(focused))
            document->selectAll();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
