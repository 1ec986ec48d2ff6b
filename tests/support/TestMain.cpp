#include <QCoreApplication>
#include <QTemporaryDir>

#if defined(TOLVI_WIDGETS_TEST)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(TOLVI_GUI_TEST)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
using TestApplication = QCoreApplication;
#endif

#include "support/HangReport.h"

#include <gtest/gtest.h>

#include <openssl/crypto.h>

// Tests drive coroutines in nested event loops, which need an application object.
// Configuration and data go to a temporary home, never to the user's own folders.
int main(int argc, char **argv)
{
    // As in Tolvi's own main: Qt's network threads may still be ending when the process
    // exits, and OpenSSL's exit handler would free their state under them.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
#ifdef TOLVI_WIDGETS_TEST
    // Windows are built and looked at without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication application(argc, argv);
#ifdef TOLVI_WIDGETS_TEST
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    testing::InitGoogleTest(&argc, argv);
    tolvi::test::reportHangsAfterDeadline();
    const int status = RUN_ALL_TESTS();
    // Objects the tests left to the event loop to delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
