<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Localizable</name>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. 打开桌面设置的“辅助功能”页面。
2. 开启辅助技术，使 Tolvi 能读取选中文字。
3. 若仍无法读取，请注销后重新登录。</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>轻量模型只随内置运行时提供，此安装没有内置运行时。请选择 Q4 模型。</translation>
    </message>
    <message>
        <source>⌃⌥Space</source>
        <translation>Ctrl+Alt+Space</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>在文件管理器中显示模型</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>没有可读取的来源应用。请回到原应用选中文字，再点系统托盘中的翻译图标。</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>系统离线翻译（Apertium）</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>系统离线翻译（Apertium）· 语言组合以系统软件包安装</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>系统翻译的语言选项来自本机已安装的 Apertium 语言组合。混元的语言质量需按实际文本检查。</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>系统离线翻译（Apertium）不支持此语言组合，或原文与目标语言相同。请调整语言设置。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>请在原应用选中文字，再点系统托盘中的翻译图标。</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>需要辅助功能权限。请点“打开辅助功能设置”，开启辅助技术，然后回原应用重新选中文字。</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>默认关闭。开启后，仅发送崩溃类型、App 与 Linux 版本、处理器架构及应用代码堆栈位置。</translation>
    </message>
</context>
</TS>
