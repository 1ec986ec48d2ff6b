#include "core/TranslationLanguages.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tolvi"));
    QApplication::setApplicationName(QStringLiteral("Tolvi"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tolvi"));
    auto *label = new QLabel(QStringLiteral("Tolvi — offline translation into %1 languages.")
                                 .arg(tolvi::TranslationLanguages::all().size()));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(32);
    window.setCentralWidget(label);
    window.show();
    return QApplication::exec();
}
