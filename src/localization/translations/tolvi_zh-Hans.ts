<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · 系统选区</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · 自动复制选区（已更新剪贴板）</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f 毫秒</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · 系统选区</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · 自动复制选区（已更新剪贴板）</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@（此安装未附带）</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld 秒</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. 打开桌面设置的“辅助功能”页面。
2. 开启辅助技术，使 Tolvi 能读取选中文字。
3. 若仍无法读取，请注销后重新登录。</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>另一个 Tolvi 实例正在使用本地模型。请退出后重试。</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>无法检查本地模型端口。</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>无法生成本地运行时凭据。</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>无法打开本地运行时的锁文件。</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>轻松</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON 已导出。</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>本地 Hy-MT2 尚未就绪。请打开设置并启动本地模型。</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>本地模型未在 120 秒内就绪。</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>本地模型未能停止。请退出 Tolvi 后重试。</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>本地模型在启动时退出。请查看 Tolvi 数据文件夹中的 hymt-server.log。</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>内置运行时签名校验失败。请重新安装 Tolvi。</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>内置运行时校验失败。请重新安装 Tolvi。</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>校对</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>所选模型缺失或未通过校验</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>轻量模型只随内置运行时提供，此安装没有内置运行时。请选择 Q4 模型。</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>本地模型端口已被占用。请停止其他本地模型服务后重试。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ 已下载并通过校验。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ 已可用，当前版本为 %@。</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ 是目前的最新版本。</translation>
    </message>
    <message>
        <source>⌃⌥O</source>
        <translation>Ctrl+Alt+O</translation>
    </message>
    <message>
        <source>⌃⌥R</source>
        <translation>Ctrl+Alt+R</translation>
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
        <source>下载已取消，可重新下载。</source>
        <translation>下载已取消，可重新下载。</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>下载模型（1.13 GB）</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>乌尔都语</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>交换语言</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>以后提醒我</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>使用帮助</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>关于 Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>准备好后可断网验证。首次使用可能需要下载语言资源。</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>匿名崩溃报告（可选）</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>原始权重（保留）</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>原应用</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>原文与译文字号</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>原文语言</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>原文语言和目标语言相同，请选择不同的目标语言。</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>古吉拉特语</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>可用，未使用</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>图片 · 识别语言：%@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>图片太大，无法识别。</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>在文件管理器中显示模型</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>在原应用选中文字后按快捷键，即可打开翻译窗口。</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>在浏览器中查看发布说明</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>复制润色结果</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>复制译文</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>好</source>
        <translation>好</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>孟加拉语</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>实验性润色：使用 Hy-MT2，请检查原意。</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>密码输入框中的内容不读取。</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>导入模型…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>导出 JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>导出失败：</translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>导出失败：%@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>将 GGUF 模型拖到这里</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>尚未授权</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>尚未检测</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>屏幕区域 · 识别语言：%@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>屏幕区域翻译快捷键</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>已导入，尚未接入运行时</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>已找到本地模型，启用时会校验。</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>帮助与隐私</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>应用更新渠道尚未配置；当前使用本机编译版本。</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>开启前此提示会一直保留；授权后自动检测。</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>开启辅助功能，才能翻译其他应用的选中文字</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>引擎返回了空译文，未生成成功报告。</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>当前使用</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>当前语言不可用</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>快捷键可能被其他应用占用（%ld），请换一个。</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>快捷键监听不可用。</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>打开辅助功能设置</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>操作与启动</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>文字已识别，点击翻译开始。</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>文字识别超时。请选择较小的区域后再试。</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>无法截取屏幕。</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>无法更改登录启动：</translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>无法更改登录启动：%@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>无法保存设置：</translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>无法保存设置：%@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>无法监听快捷键（%ld）。</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>无法读取这张图片。</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>显示主窗口</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>更新已交给系统的软件安装程序。</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>更新已准备好安装</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>更新已安装</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>本地存在同名模型，请移走后重试下载。</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>本机推理服务返回 HTTP %ld，未生成成功报告。</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>本机离线识别，图像不会离开这台电脑</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>查看模型文件</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>桌面已绑定：%@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>模型下载失败，请检查网络后重试。</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>模型已下载，可开始翻译。</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>模型文件大小不正确，请重新下载。</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>模型校验失败，请重新下载。</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>模型返回了空译文，未记录为成功翻译。</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>正在下载模型…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>正在从原应用获取文字</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>正在准备翻译引擎</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>正在准备语言资源并运行…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>正在安装更新…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>正在校验更新…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>正在校验模型…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>正在检查本机模型并翻译…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>正在润色原文</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>正在生成译文</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>正在获取选中文字…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>正在识别文字</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>正在读取原应用的选中文字…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>正在读取选中文字…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>正在读取选区</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>此应用尚未开放所选的 Hy-MT2 目标语言。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>没有可读取的来源应用。请回到原应用选中文字，再点系统托盘中的翻译图标。</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>没有识别出文字。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>泰卢固语</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>泰米尔语</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>润色目前支持中文和英文，请输入完整句子。</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>润色结果</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>润色风格</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>润色（实验性）</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>混元 Hy-MT2 · 本机模型</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>混元模型</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>混元模型已停止</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>混元模型已启动</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>混元模型未就绪</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>混元模型未运行</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>混元模型运行中</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>版本与更新</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>登录时启动应用</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>目标语言已切换。</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>离线桌面翻译。</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>等待系统批准，请在登录项中允许此应用。</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>等待译文</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>结果可能改变了原意，已拦截。请重试。</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>缅甸语</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>编码失败：</translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>编码失败：%@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>翻译完成。</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>翻译屏幕区域…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻译引擎</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>翻译窗口保持置顶</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>翻译设置已更改，请按当前设置重新翻译。</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>翻译选中文字</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>翻译选区</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>自动下载并安装更新</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>自动识别</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>英语</translation>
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
        <source>荷兰语</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>菲律宾语</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>识别已取消。</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>识别结果可能有误，请核对原文后点击翻译。</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>译为</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>译文</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>译文将显示在这里</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>请先下载 Hy-MT2 Q4 模型，再开始翻译。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>请在原应用选中文字，再点系统托盘中的翻译图标。</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>请输入非空原文。</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>请输入非空文本，并至少运行一次。</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>读取已取消。</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>读取选区后自动翻译</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>运行失败：</translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>运行失败：%@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>退出 Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>选中的原文</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>选区已读取，点击翻译开始。</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>选区翻译</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>选区翻译快捷键</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>重新启动 Tolvi 后即可使用新版本。</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>重新检测权限</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>重新读取选区</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>重新选择屏幕区域</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>需要辅助功能权限。请点“打开辅助功能设置”，开启辅助技术，然后回原应用重新选中文字。</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>马拉地语</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>马来语</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>高棉语</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>默认关闭。开启后，仅发送崩溃类型、App 与 Linux 版本、处理器架构及应用代码堆栈位置。</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>默认引擎</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>请在原应用选中文字，再按 %@。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>另一个 Tolvi 正在下载这个模型。</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>下载中断。已下载的部分已保留，可继续下载。</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>下载已暂停，已下载的部分已保留，可继续下载。</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>继续下载（已下载 %@）</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>删除已下载的部分</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/秒 · 剩余不到 1 分钟</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/秒 · 剩余约 %lld 分钟</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>系统离线翻译不支持所选的语言。请选择它支持的语言：</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>改用本地模型翻译</translation>
    </message>
</context>
</TS>
