#include "app/TrayItem.h"

#include "app/AppServices.h"
#include "app/CompactWindow.h"
#include "core/SettingsStore.h"
#include "localization/AppLocalization.h"
#include "ui/common/WindowAppearance.h"

#include <QApplication>

namespace tolvi {

using Key = SettingsStore::Key;

TrayItem::TrayItem(AppServices &services, std::function<void()> showMainWindow)
    : services_(services)
    , icon_(QIcon(WindowAppearance::brandImage(64)))
{
    translateSelection_ = menu_.addAction(QString(), &services_, &AppServices::showSelectionPanel);
    translateRegion_ = menu_.addAction(QString(), &services_, &AppServices::translateScreenRegion);
    mainWindow_ = menu_.addAction(QString(), this, std::move(showMainWindow));
    settings_ = menu_.addAction(QString(), &services_, &AppServices::openSettings);
    menu_.addSeparator();
    quit_ = menu_.addAction(QString(), qApp, &QApplication::quit);
    icon_.setContextMenu(&menu_);
    icon_.setToolTip(QStringLiteral("Tolvi"));
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            openWindow();
    });
    connect(&services_.settings(), &SettingsStore::changed, this, [this](SettingsStore::Key key) {
        if (key == Key::interfaceLanguage)
            retitle();
    });
    retitle();
    icon_.show();
}

TrayItem::~TrayItem() = default;

bool TrayItem::isShown() const
{
    return icon_.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayItem::retitle()
{
    const QString language = services_.settings().string(Key::interfaceLanguage);
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    translateSelection_->setText(text("翻译选中文字"));
    translateRegion_->setText(text("翻译屏幕区域…"));
    mainWindow_->setText(text("显示主窗口"));
    settings_->setText(text("设置…"));
    quit_->setText(text("退出 Tolvi"));
    if (window_)
        window_->setWindowTitle(text("翻译"));
}

void TrayItem::openWindow()
{
    if (!window_) {
        window_ = std::make_unique<CompactWindow>(
            [this](std::function<void()> captured) { return services_.makeContentView(true, std::move(captured)); },
            services_.settings(), false);
        retitle();
    }
    window_->present();
}

} // namespace tolvi
