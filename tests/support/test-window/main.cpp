// A small window for desktop tests: tolvi-test-window TITLE. Shows a text field.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QApplication::arguments().value(1, QStringLiteral("Test window")));
    field.setText(QStringLiteral("some text"));
    field.resize(320, 60);
    field.show();
    return QApplication::exec();
}
