/*
 * Builds the Settings window as a scroll area holding a column of titled rounded panels, and keeps
 * every widget in step with a SettingsController. The constructor creates the widgets empty.
 * connectController routes user actions to the controller's setters and routes every controller
 * change signal, plus the runtime's status, to render, which rewrites all text, entries and
 * checked states in the interface language. Pickers react only to activated, and render sets the
 * checkboxes and the slider under signal blockers, so a render never writes back into the store.
 * Showing the view starts the controller's task and destroying the view closes it; a save error
 * appears as a banner over the top of the viewport.
 */
#include "ui/settings/SettingsView.h"

#include "localization/AppLocalization.h"
#include "models/RuntimeSettings.h"
#include "ui/common/RoundedPanel.h"
#include "ui/common/WindowAppearance.h"
#include "ui/settings/ModelSection.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/CrashReportSettingsSection.h"
#include "ui/settings/UpdateSettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace tolvi {

namespace {

using WindowAppearance::setEntries;
using WindowAppearance::setLabel;
using WindowAppearance::wrappedLabel;

// A row of a section: a label at the leading edge, its control at the trailing edge.
QHBoxLayout *labelledRow(QVBoxLayout *section, QLabel *label, QWidget *control)
{
    // Only pickers get this sizing; labels, sliders and other controls keep their own size policy.
    if (auto *picker = qobject_cast<QComboBox *>(control)) {
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // As wide as its entries where there is room; where a language's entries are long,
        // it narrows and elides them rather than widen the window.
        picker->setMinimumWidth(140);
    }
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    // The stretch pushes the control to the trailing edge however wide the row is.
    row->addStretch();
    row->addWidget(control);
    section->addLayout(row);
    // Returned so a caller can append more to the row, as the font size row does with its value
    // label.
    return row;
}

QLabel *note(QWidget *parent)
{
    // A wrapped label in the secondary style, used for explanatory lines under the controls.
    QLabel *label = wrappedLabel(parent);
    WindowAppearance::makeSecondary(label);
    return label;
}

QLabel *link(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // The label does not open links itself; linkActivated hands each address to
    // SupportLinks::openable before the desktop opens it.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString &address) { QDesktopServices::openUrl(SupportLinks::openable(QUrl(address))); });
    return label;
}

// A control's label, which is also the name screen readers give the control.
void setLabelled(QLabel *label, QWidget *control, const QString &text)
{
    setLabel(label, text);
    // The buddy lets the label's mnemonic move focus to the control.
    label->setBuddy(control);
    control->setAccessibleName(text);
}

void setLink(QLabel *label, const QString &text, const QUrl &address)
{
    // Rich text takes the colour of its links from the style sheet, not from the palette.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color: %3\">%2</a>")
                       .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped(),
                            label->palette().color(QPalette::Link).name()));
    label->setAccessibleName(text);
    // The tooltip shows the readable address rather than the fully encoded one placed in the href.
    label->setToolTip(address.toString());
}

} // namespace

SettingsView::SettingsView(std::shared_ptr<SettingsController> controller, SettingsStore &settings, FileManager &files,
                           AppUpdater &updater, CrashReporter &crashReporter, QWidget *parent)
    : QScrollArea(parent)
    , controller_(std::move(controller))
{
    // The content widget follows the scroll area's size, so rows stretch with the window and only
    // the height scrolls.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    resize(560, 700);
    auto *content = new QWidget(this);
    content->setBackgroundRole(QPalette::Window);
    form_ = new QVBoxLayout(content);
    form_->setContentsMargins(20, 16, 20, 20);
    form_->setSpacing(6);

    // addSection creates the title label, stores it through the member reference and returns the
    // panel's layout for the rows that follow.
    QVBoxLayout *section = addSection(interfaceTitle_);
    interfaceLanguageLabel_ = new QLabel(content);
    interfaceLanguage_ = new QComboBox(content);
    labelledRow(section, interfaceLanguageLabel_, interfaceLanguage_);

    section = addSection(translationTitle_);
    engineLabel_ = new QLabel(content);
    engine_ = new QComboBox(content);
    labelledRow(section, engineLabel_, engine_);
    sourceLabel_ = new QLabel(content);
    source_ = new QComboBox(content);
    labelledRow(section, sourceLabel_, source_);
    targetLabel_ = new QLabel(content);
    target_ = new QComboBox(content);
    labelledRow(section, targetLabel_, target_);
    translationNote_ = note(content);
    section->addWidget(translationNote_);
    autoTranslate_ = new QCheckBox(content);
    section->addWidget(autoTranslate_);

    section = addSection(appearanceTitle_);
    alwaysOnTop_ = new QCheckBox(content);
    section->addWidget(alwaysOnTop_);
    themeLabel_ = new QLabel(content);
    theme_ = new QComboBox(content);
    labelledRow(section, themeLabel_, theme_);
    fontSizeLabel_ = new QLabel(content);
    fontSize_ = new QSlider(Qt::Horizontal, content);
    // The slider's range is the controller's clamp range, so every position is a size the store
    // keeps as it is.
    fontSize_->setRange(SettingsController::minimumFontSize, SettingsController::maximumFontSize);
    fontSize_->setSingleStep(1);
    // A page step of 1 makes a click on the track move by one point as well.
    fontSize_->setPageStep(1);
    fontSize_->setMinimumWidth(160);
    fontSizeValue_ = new QLabel(content);
    // Monospace digits keep every value the same width, so the label does not jitter as the size
    // changes.
    QFont digits = fontSizeValue_->font();
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("monospace"));
    fontSizeValue_->setFont(digits);
    fontSizeValue_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    QHBoxLayout *fontRow = labelledRow(section, fontSizeLabel_, fontSize_);
    fontRow->addWidget(fontSizeValue_);

    section = addSection(actionsTitle_);
    shortcutLabel_ = new QLabel(content);
    shortcut_ = new QComboBox(content);
    labelledRow(section, shortcutLabel_, shortcut_);
    shortcutNote_ = note(content);
    section->addWidget(shortcutNote_);
    shortcutBinding_ = note(content);
    section->addWidget(shortcutBinding_);
    shortcutError_ = wrappedLabel(content);
    WindowAppearance::makeError(shortcutError_);
    section->addWidget(shortcutError_);
    regionShortcutLabel_ = new QLabel(content);
    regionShortcut_ = new QComboBox(content);
    labelledRow(section, regionShortcutLabel_, regionShortcut_);
    regionShortcutNote_ = note(content);
    section->addWidget(regionShortcutNote_);
    regionShortcutBinding_ = note(content);
    section->addWidget(regionShortcutBinding_);
    regionShortcutError_ = wrappedLabel(content);
    WindowAppearance::makeError(regionShortcutError_);
    section->addWidget(regionShortcutError_);
    login_ = new QCheckBox(content);
    section->addWidget(login_);
    loginMessage_ = note(content);
    // The message can be selected, so an error's description can be copied.
    loginMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    section->addWidget(loginMessage_);

    section = addSection(modelTitle_);
    // The model section gets the same controller, so it shares this window's state and task.
    model_ = new ModelSection(controller_, settings, files, content);
    section->addWidget(model_);

    section = addSection(permissionsTitle_);
    permissionLabel_ = new QLabel(content);
    permission_ = new QLabel(content);
    labelledRow(section, permissionLabel_, permission_);
    openPermission_ = new QPushButton(content);
    refreshPermission_ = new QPushButton(content);
    auto *permissionButtons = new QHBoxLayout;
    permissionButtons->addWidget(openPermission_);
    permissionButtons->addWidget(refreshPermission_);
    permissionButtons->addStretch();
    section->addLayout(permissionButtons);

    section = addSection(crashReportsTitle_);
    section->addWidget(new CrashReportSettingsSection(crashReporter, settings, content));

    section = addSection(helpTitle_);
    help_ = link(content);
    privacy_ = link(content);
    mail_ = link(content);
    for (QLabel *label : {help_, privacy_, mail_})
        section->addWidget(label);

    section = addSection(versionTitle_);
    versionLabel_ = new QLabel(content);
    version_ = new QLabel(content);
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labelledRow(section, versionLabel_, version_);
    section->addWidget(new UpdateSettingsView(updater, settings, content));
    modelNote_ = note(content);
    section->addWidget(modelNote_);

    form_->addStretch();
    setWidget(content);
    // The filter watches the content's layout requests so the window can widen to the form's
    // minimum width.
    content->installEventFilter(this);

    // A child of the scroll area rather than of the content, so the banner stays fixed above the
    // viewport while the form scrolls.
    saveError_ = wrappedLabel(this);
    WindowAppearance::makeError(saveError_);
    saveError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveError_->setContentsMargins(20, 10, 20, 8);
    saveError_->setAutoFillBackground(true);
    saveError_->hide();
    // One render here fills every widget before the first show; after that it runs on each
    // controller signal.
    connectController();
    render();
}

bool SettingsView::eventFilter(QObject *watched, QEvent *event)
{
    // The form's new minimum is known once its layout has handled the request.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &SettingsView::fitContentWidth, Qt::QueuedConnection);
    return QScrollArea::eventFilter(watched, event);
}

void SettingsView::fitContentWidth()
{
    // The needed width is the form's minimum plus room for a vertical scroll bar and both frame
    // edges: a form that needs 500 px, with a 15 px scroll bar and a 1 px frame, asks for 517 px.
    const int needed = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // Only ever widens; a window that is already wider is left as it is.
    if (width() < needed)
        resize(needed, height());
}

void SettingsView::placeSaveError()
{
    // A hidden banner gives its space back to the viewport.
    if (saveError_->isHidden()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    // The height is what the wrapped message needs at the inner width, so a message that wraps to
    // two lines gets two lines of room.
    const int height = saveError_->heightForWidth(width() - 2 * frameWidth());
    // The top viewport margin moves the scrolled content below the banner instead of under it.
    setViewportMargins(0, height, 0, 0);
    saveError_->setGeometry(frameWidth(), frameWidth(), width() - 2 * frameWidth(), height);
    // Raised so that the banner stays above the viewport, which is also a child of the scroll
    // area.
    saveError_->raise();
}

void SettingsView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A new width can change how many lines the banner wraps to, so its height and the margin are
    // worked out again.
    placeSaveError();
}

SettingsView::~SettingsView()
{
    // Cancels the controller's task; the controller itself may outlive the view while the task's
    // KeepAlive still holds it.
    controller_->close();
}

void SettingsView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Each show calls start, and start runs the task only the first time.
    controller_->start();
}

QVBoxLayout *SettingsView::addSection(QLabel *&title)
{
    QWidget *content = form_->parentWidget();
    title = new QLabel(content);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The first title sits flush at the top; every later one has 12 px above it to set it apart
    // from the panel before it.
    title->setContentsMargins(4, form_->count() == 0 ? 0 : 12, 4, 0);
    form_->addWidget(title);
    auto *panel = new RoundedPanel(8, 0.05, content);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    form_->addWidget(panel);
    return layout;
}

void SettingsView::connectController()
{
    SettingsController *state = controller_.get();
    // Binds a picker to a setter through a member pointer. activated is sent only when the user
    // chooses an entry, unlike currentIndexChanged, so refilling the entries in render does not
    // call the setter.
    const auto choose = [this](QComboBox *picker, void (SettingsController::*setter)(const QString &)) {
        connect(picker, &QComboBox::activated, this,
                [this, picker, setter](int index) { (controller_.get()->*setter)(picker->itemData(index).toString()); });
    };
    choose(interfaceLanguage_, &SettingsController::setInterfaceLanguage);
    choose(engine_, &SettingsController::setEngine);
    choose(source_, &SettingsController::setSource);
    choose(target_, &SettingsController::setTarget);
    choose(theme_, &SettingsController::setTheme);
    choose(shortcut_, &SettingsController::setShortcut);
    choose(regionShortcut_, &SettingsController::setRegionShortcut);
    // toggled and valueChanged also fire on changes made in code, which is why render sets these
    // widgets under QSignalBlocker.
    connect(autoTranslate_, &QCheckBox::toggled, state, &SettingsController::setAutoTranslate);
    connect(alwaysOnTop_, &QCheckBox::toggled, state, &SettingsController::setAlwaysOnTop);
    connect(fontSize_, &QSlider::valueChanged, state, &SettingsController::setFontSize);
    connect(login_, &QCheckBox::toggled, state, &SettingsController::setLoginEnabled);
    connect(openPermission_, &QPushButton::clicked, state, &SettingsController::openPermissionSettings);
    connect(refreshPermission_, &QPushButton::clicked, state, &SettingsController::refreshPermission);

    // Every grouped change triggers a full render, so a new controller signal only has to be added
    // to this list.
    for (const auto signal : {&SettingsController::interfaceLanguageChanged, &SettingsController::translationChanged,
                              &SettingsController::appearanceChanged, &SettingsController::shortcutChanged,
                              &SettingsController::loginChanged, &SettingsController::permissionChanged,
                              &SettingsController::runtimeBusyChanged, &SettingsController::saveErrorChanged})
        connect(state, signal, this, &SettingsView::render);
    // Runtime status changes come straight from the runtime settings object, not through the
    // controller.
    connect(&state->runtime(), &RuntimeSettings::statusChanged, this, &SettingsView::render);
}

void SettingsView::renderShortcutState(QLabel *bindingLine, QLabel *errorLine, const QString &binding,
                                       const QString &error, const QString &language)
{
    // An empty binding hides the line, so it shows only when the desktop bound a trigger that
    // differs from the choice.
    setLabel(bindingLine, binding.isEmpty() ? QString() : AppLocalization::format(QStringLiteral("桌面已绑定：%@"), {binding}, language));
    bindingLine->setVisible(!binding.isEmpty());
    // The error is a message key and is localized here; an empty one hides the line.
    setLabel(errorLine, error.isEmpty() ? QString() : AppLocalization::localizedMessage(error, language));
    errorLine->setVisible(!error.isEmpty());
}

void SettingsView::render()
{
    const SettingsController &state = *controller_;
    const QString language = state.interfaceLanguage();
    // Each key is looked up in the interface language, which is read once at the start of render.
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    // The theme and language are applied before any label is set, so setLink reads the current
    // palette's link colour.
    WindowAppearance::apply(this, state.theme(), language);
    setWindowTitle(text("设置"));

    setLabel(interfaceTitle_, text("界面语言"));
    setLabelled(interfaceLanguageLabel_, interfaceLanguage_, text("界面语言"));
    // The stored interface language, which may be "system", selects the entry.
    setEntries(interfaceLanguage_, state.interfaceLanguages(), language);

    setLabel(translationTitle_, text("翻译"));
    setLabelled(engineLabel_, engine_, text("默认引擎"));
    setEntries(engine_, state.engines(), state.engine());
    // Disabled while the runtime is busy, which matches setEngine ignoring changes at that time.
    engine_->setEnabled(!state.isRuntimeBusy());
    setLabelled(sourceLabel_, source_, text("原文语言"));
    setEntries(source_, state.sources(), state.source());
    setLabelled(targetLabel_, target_, text("目标语言"));
    setEntries(target_, state.targets(), state.target());
    setLabel(translationNote_,
             text("苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。"));
    setLabel(autoTranslate_, text("读取选区后自动翻译"));
    {
        // Blocked so that setting the checked state does not emit toggled and write the same value
        // back to the store.
        const QSignalBlocker blocker(autoTranslate_);
        autoTranslate_->setChecked(state.autoTranslate());
    }

    setLabel(appearanceTitle_, text("外观"));
    setLabel(alwaysOnTop_, text("翻译窗口保持置顶"));
    setLabelled(themeLabel_, theme_, text("主题"));
    setEntries(theme_, state.themes(), state.theme());
    setLabelled(fontSizeLabel_, fontSize_, text("原文与译文字号"));
    {
        const QSignalBlocker blocker(fontSize_);
        fontSize_->setValue(state.fontSize());
    }
    // The value uses the same "%lld pt" format that measures the label's fixed width below, where
    // the maximum of 22 sets that width.
    setLabel(fontSizeValue_, AppLocalization::format(QStringLiteral("%lld pt"), {state.fontSize()}, language));
    // As wide as the widest size in this language, so the slider stays put while it moves.
    fontSizeValue_->setFixedWidth(fontSizeValue_->fontMetrics().horizontalAdvance(
        AppLocalization::format(QStringLiteral("%lld pt"), {SettingsController::maximumFontSize}, language)) + 4);
    {
        const QSignalBlocker blocker(alwaysOnTop_);
        alwaysOnTop_->setChecked(state.alwaysOnTop());
    }

    setLabel(actionsTitle_, text("操作与启动"));
    setLabelled(shortcutLabel_, shortcut_, text("选区翻译快捷键"));
    setEntries(shortcut_, state.shortcuts(), state.shortcut());
    setLabel(shortcutNote_, text("在原应用选中文字后按快捷键，即可打开翻译窗口。"));
    renderShortcutState(shortcutBinding_, shortcutError_, state.shortcutBinding(), state.shortcutError(), language);
    setLabelled(regionShortcutLabel_, regionShortcut_, text("屏幕区域翻译快捷键"));
    setEntries(regionShortcut_, state.regionShortcuts(), state.regionShortcut());
    setLabel(regionShortcutNote_, text("按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。"));
    renderShortcutState(regionShortcutBinding_, regionShortcutError_, state.regionShortcutBinding(),
                        state.regionShortcutError(), language);
    setLabel(login_, text("登录时启动应用"));
    {
        const QSignalBlocker blocker(login_);
        login_->setChecked(state.loginEnabled());
    }
    const QString loginMessage = state.loginMessage();
    // The controller keeps an untranslated message string, which is localized here; an empty one
    // hides the line.
    setLabel(loginMessage_, loginMessage.isEmpty() ? QString() : AppLocalization::localizedMessage(loginMessage, language));
    loginMessage_->setVisible(!loginMessage.isEmpty());

    setLabel(modelTitle_, text("混元模型"));

    setLabel(permissionsTitle_, text("权限"));
    setLabel(permissionLabel_, text("辅助功能"));
    // Shows the reader's last check, which the controller's task repeats every poll and the
    // refresh button repeats on demand.
    setLabel(permission_, state.needsPermission() ? text("尚未授权") : text("已授权"));
    setLabel(openPermission_, text("打开辅助功能设置"));
    setLabel(refreshPermission_, text("重新检测权限"));

    setLabel(crashReportsTitle_, CrashReportSettingsSection::title(language));
    setLabel(helpTitle_, text("帮助与隐私"));
    setLink(help_, text("使用帮助"), state.helpUrl());
    setLink(privacy_, text("隐私政策"), state.privacyUrl());
    const std::optional<QUrl> mail = state.mailUrl();
    // The mail link's text is the support address itself.
    if (mail)
        setLink(mail_, state.supportEmail(), *mail);
    // Hidden when the build has no mail link.
    mail_->setVisible(mail.has_value());

    const QString saveError = state.saveError();
    setLabel(saveError_, saveError.isEmpty() ? QString() : AppLocalization::localizedMessage(saveError, language));
    saveError_->setVisible(!saveError.isEmpty());
    // Placed after its text is set, so heightForWidth measures the new message.
    placeSaveError();

    setLabel(versionTitle_, text("版本与更新"));
    setLabel(versionLabel_, text("版本"));
    setLabel(version_, state.version());
    // Filled with modelSizeLabel, which depends on the runtime's current model alias.
    setLabel(modelNote_,
             AppLocalization::format(QStringLiteral("模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。"),
                                     {state.modelSizeLabel()}, language));
}

} // namespace tolvi
