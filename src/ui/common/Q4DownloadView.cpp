/*
 * Shows the state of the downloadable Q4 model and the buttons that drive its download. The
 * constructor builds the widgets once and wires each button straight to a RuntimeSettings slot.
 * Every RuntimeSettings signal listed, and a change of interface language, calls render, which
 * recomputes all text, visibility and enabled states from the current state. Nothing is kept
 * between renders, so the order in which signals arrive does not matter.
 */
#include "ui/common/Q4DownloadView.h"

#include "core/SettingsStore.h"
#include "localization/AppLocalization.h"
#include "models/RuntimeSettings.h"
#include "platform/FileManager.h"
#include "ui/common/WindowAppearance.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvi {

using WindowAppearance::wrappedLabel;

// runtime and settings are held by reference and files is captured by reference in the reveal
// handler, so all three must outlive the view.
Q4DownloadView::Q4DownloadView(RuntimeSettings &runtime, SettingsStore &settings, FileManager &files, QWidget *parent)
    : QWidget(parent)
    , runtime_(runtime)
    , settings_(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto *title = new QLabel(QStringLiteral("Hy-MT2 1.8B Q4_K_M · 1.13 GB"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAccessibleName(title->text());
    layout->addWidget(title);

    found_ = wrappedLabel(this);
    WindowAppearance::makeSecondary(found_, 1.0);
    layout->addWidget(found_);
    failed_ = wrappedLabel(this);
    WindowAppearance::makeError(failed_);
    layout->addWidget(failed_);
    failedActions_ = new QWidget(this);
    auto *failedRow = new QHBoxLayout(failedActions_);
    failedRow->setContentsMargins(0, 0, 0, 0);
    reveal_ = new QPushButton(failedActions_);
    refresh_ = new QPushButton(failedActions_);
    failedRow->addWidget(reveal_);
    failedRow->addWidget(refresh_);
    failedRow->addStretch();
    layout->addWidget(failedActions_);

    needed_ = wrappedLabel(this);
    WindowAppearance::makeSecondary(needed_, 0.92);
    layout->addWidget(needed_);
    progress_ = new QWidget(this);
    auto *progressRow = new QHBoxLayout(progress_);
    progressRow->setContentsMargins(0, 0, 0, 0);
    bar_ = new QProgressBar(progress_);
    // The bar counts bytes up to the model's known size, and render clamps its value to that size,
    // so a larger reported count cannot push the value past the range.
    bar_->setRange(0, int(Q4Model::bytes));
    bar_->setTextVisible(false);
    verifying_ = new QProgressBar(progress_);
    // A 0..0 range makes Qt draw a busy indicator, used while the file is verified and no byte
    // count applies.
    verifying_->setRange(0, 0);
    verifying_->setTextVisible(false);
    verifying_->setMaximumWidth(80);
    bytes_ = new QLabel(progress_);
    QFont digits = bytes_->font();
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("monospace"));
    bytes_->setFont(digits);
    WindowAppearance::makeSecondary(bytes_);
    rate_ = new QLabel(progress_);
    rate_->setFont(digits);
    WindowAppearance::makeSecondary(rate_);
    cancel_ = new QPushButton(progress_);
    progressRow->addWidget(bar_, 1);
    progressRow->addWidget(verifying_);
    progressRow->addWidget(bytes_);
    progressRow->addWidget(rate_);
    progressRow->addWidget(cancel_);
    layout->addWidget(progress_);
    download_ = new QPushButton(this);
    WindowAppearance::makeProminent(download_);
    auto *downloadRow = new QHBoxLayout;
    downloadRow->addWidget(download_);
    discard_ = new QPushButton(this);
    downloadRow->addWidget(discard_);
    downloadRow->addStretch();
    layout->addLayout(downloadRow);
    message_ = wrappedLabel(this);
    // Mouse selection lets the user copy a download message.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message_);

    connect(reveal_, &QPushButton::clicked, this, [this, &files] {
        files.reveal(QDir(runtime_.modelsFolder()).filePath(Q4Model::filename));
    });
    // Buttons only call into RuntimeSettings; the state changes they cause return through the
    // signals below and reach render.
    connect(refresh_, &QPushButton::clicked, &runtime_, &RuntimeSettings::refreshModels);
    connect(cancel_, &QPushButton::clicked, &runtime_, &RuntimeSettings::cancelQ4Download);
    connect(download_, &QPushButton::clicked, &runtime_, &RuntimeSettings::startQ4Download);
    connect(discard_, &QPushButton::clicked, &runtime_, &RuntimeSettings::discardKeptQ4Download);

    for (const auto signal : {&RuntimeSettings::modelsChanged, &RuntimeSettings::errorChanged,
                              &RuntimeSettings::isBusyChanged, &RuntimeSettings::downloadedBytesChanged,
                              &RuntimeSettings::isDownloadingQ4Changed, &RuntimeSettings::isVerifyingQ4Changed,
                              &RuntimeSettings::q4DownloadMessageChanged, &RuntimeSettings::keptQ4BytesChanged})
        connect(&runtime_, signal, this, &Q4DownloadView::render);
    // Changes to any other setting do not affect this view.
    connect(&settings_, &SettingsStore::changed, this, [this](SettingsStore::Key key) {
        if (key == SettingsStore::Key::interfaceLanguage)
            render();
    });
    render();
}

void Q4DownloadView::render()
{
    // Labels are looked up again on every render, so a language change needs only another call.
    const QString language = settings_.string(SettingsStore::Key::interfaceLanguage);
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    using WindowAppearance::setLabel;

    // A present model overrides the download states: progress hides even if a download flag is
    // still set, and verifying can only show within a running download.
    const bool present = runtime_.hasQ4Model();
    const bool failed = present && runtime_.q4VerificationFailed();
    const bool downloading = !present && runtime_.isDownloadingQ4();
    const bool verifying = downloading && runtime_.isVerifyingQ4();
    const bool busy = runtime_.isBusy();

    setLabel(found_, text("已找到本地模型，启用时会校验。"));
    setLabel(failed_, text("校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。"));
    setLabel(reveal_, text("查看模型文件"));
    setLabel(refresh_, text("刷新列表"));
    setLabel(needed_, text("首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。"));
    setLabel(cancel_, text("取消下载"));
    const QLocale locale = AppLocalization::locale(language);
    // Sizes use SI units (1000-based) with two decimals.
    const auto size = [&locale](qint64 bytes) { return locale.formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat); };
    const qint64 kept = runtime_.keptQ4Bytes();
    // A kept partial file turns the download button into a resume button that shows its size.
    setLabel(download_, kept > 0 ? AppLocalization::format(QStringLiteral("继续下载（已下载 %@）"), {size(kept)}, language)
                                 : text("下载模型（1.13 GB）"));
    setLabel(discard_, text("删除已下载的部分"));
    setLabel(bytes_, size(runtime_.downloadedBytes()) + QStringLiteral(" / 1.13 GB"));
    const qint64 rate = runtime_.q4BytesPerSecond();
    const qint64 secondsLeft = runtime_.q4SecondsLeft();
    // A negative rate means no estimate and blanks the label; under a minute gets its own text,
    // and longer times round up to whole minutes, so 61 s shows 2 and 120 s also shows 2.
    if (rate < 0)
        setLabel(rate_, QString());
    else if (secondsLeft < 60)
        setLabel(rate_, AppLocalization::format(QStringLiteral("%@/秒 · 剩余不到 1 分钟"), {size(rate)}, language));
    else
        setLabel(rate_, AppLocalization::format(QStringLiteral("%@/秒 · 剩余约 %lld 分钟"),
                                                {size(rate), (secondsLeft + 59) / 60}, language));
    const QString message = runtime_.q4DownloadMessage();
    setLabel(message_, message.isEmpty() ? QString() : AppLocalization::localizedMessage(message, language));

    // The found note shows for any present model; the failure text and its actions show only when
    // that model failed verification.
    found_->setVisible(present);
    failed_->setVisible(failed);
    failedActions_->setVisible(failed);
    // While the runtime is busy, reveal, refresh, download and discard stay visible but disabled;
    // cancel stays enabled.
    reveal_->setEnabled(!busy);
    refresh_->setEnabled(!busy);
    needed_->setVisible(!present);
    progress_->setVisible(downloading);
    bar_->setVisible(!verifying);
    // Clamped before the cast, so the value always fits the bar's int range.
    bar_->setValue(int(std::min(runtime_.downloadedBytes(), Q4Model::bytes)));
    bytes_->setVisible(!verifying);
    verifying_->setVisible(verifying);
    // Download shows only with no model and no download running; discard also needs kept bytes.
    download_->setVisible(!present && !downloading);
    download_->setEnabled(!busy);
    discard_->setVisible(!present && !downloading && kept > 0);
    discard_->setEnabled(!busy);
    // The rate hides during verification and whenever no estimate exists.
    rate_->setVisible(!verifying && rate >= 0);
    message_->setVisible(!message.isEmpty());
}

} // namespace tolvi
