// tolvi-install-update: the administrator's side of installing an update, run as root
// through pkexec. See updates/UpdateInstallation.h.
#include "updates/UpdateBuildConfiguration.h"
#include "updates/UpdateInstallation.h"

#include <QCoreApplication>

#include <QCoro/QCoroTask>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const tolvi::InstallationPolicy policy{QByteArray::fromBase64(TOLVI_UPDATE_PUBLIC_KEY),
                                           tolvi::InstalledPackage::fromBuild()};
    return QCoro::waitFor(tolvi::runUpdateInstallation(QCoreApplication::arguments().mid(1), policy,
                                                       QDBusConnection::systemBus()));
}
