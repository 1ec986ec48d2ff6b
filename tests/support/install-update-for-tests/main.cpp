// tolvi-install-update as the tests build it: the same program with a release key and
// an installed version of the tests' own (tests/support/update-test-key.pem signs their
// releases, and "tolvi" 1.3.0 is installed).
#include "updates/UpdateInstallation.h"

#include <QCoreApplication>

#include <QCoro/QCoroTask>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const tolvi::InstallationPolicy policy{QByteArray::fromBase64(TOLVI_TEST_UPDATE_PUBLIC_KEY),
                                           {QStringLiteral("tolvi"), QStringLiteral("1.3.0")}};
    return QCoro::waitFor(tolvi::runUpdateInstallation(QCoreApplication::arguments().mid(1), policy,
                                                       QDBusConnection::systemBus()));
}
