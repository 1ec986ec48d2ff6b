<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · System selection</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Copied selection automatically (clipboard updated)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · System selection</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Copied selection automatically (clipboard updated)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (not included in this installation)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Open the Accessibility page of your desktop settings.
2. Turn on assistive technologies so Tolvi can read selected text.
3. If Tolvi still cannot read text, sign out and back in.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Another Tolvi instance is using the local model. Quit it and retry.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Cannot check the local model port.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Cannot generate local runtime credentials.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Cannot open the local runtime lock.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON exported.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Local Hy-MT2 is not ready. Open Settings and start the local model.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Local model did not become ready within 120 seconds.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Local model did not stop. Quit Tolvi and try again.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Packaged runtime signature verification failed. Please reinstall Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Packaged runtime verification failed. Please reinstall Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Proofreading</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Selected model is missing or failed checksum verification</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>The local model port is in use. Stop the other local model service and retry.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ has been downloaded and verified.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ is available; you have %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ is the newest version available.</translation>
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
        <translation>Download cancelled. You can download again.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Download Model (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Swap Languages</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Remind Me Later</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>About Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Once ready, you can verify it offline. The first use may need to download language resources.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonymous Crash Reports (Optional)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Original weights (kept)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Source app</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Text Size</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>The source and target languages are the same. Choose a different target language.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>A new version of Tolvi is available</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancel Download</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Available, not in use</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Image · Recognized in %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>The image is too large to recognize.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Show Models in File Manager</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Select text in any app and press the shortcut to open the translation window.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>View the release notes in a browser</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Copy Rephrased Text</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copy Translation</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Install Update</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Completed %ld measurements. Export JSON to see each source text and translation.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Experimental rephrasing with Hy-MT2. Check that the meaning is unchanged.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Text in password fields is never read.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Import Model…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Export JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export failed: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Export failed: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Drop GGUF models here</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Not granted</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Screen region · Recognized in %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Screen Region Translation Shortcut</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Imported, not used by the runtime yet</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Local model found. It is verified when started.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>You're up to date</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Help &amp; Privacy</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>No update channel is configured; this is a locally built version.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>This notice stays until access is granted; it is checked again automatically.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Turn on accessibility to translate text selected in other apps</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>The engine returned an empty translation. No successful report was produced.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Current language unavailable</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Pending reports older than 7 days are discarded the next time the app processes reports. Turning this off cancels sending and deletes pending reports; reports already delivered cannot be withdrawn. The network service processes IP addresses but does not store them in reports or access logs.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>The shortcut may be taken by another app (%ld). Choose a different one.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>The shortcut is unavailable.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Open Accessibility Settings</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Sending reports is off, but the pending local reports could not be deleted. Check the file permissions, then restart the app and try again.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Reports never contain source text, translations, selected text, clipboard contents, email addresses, device identifiers, user names or file paths.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Drag over the text to translate · Enter: whole screen · Esc: cancel</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Press the shortcut, then drag over text on the screen to recognize and translate it: for images and text that cannot be selected.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Behavior &amp; Startup</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operation failed</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Text recognized. Click Translate to start.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>The text recognition engine could not load its language data. Reinstall the tesseract-ocr language data packages.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Text recognition took too long. Choose a smaller region and try again.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>The screen could not be captured.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Cannot change launch at login: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Cannot change launch at login: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Cannot save the settings: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Cannot save the settings: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Cannot listen for the shortcut (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>This image cannot be read.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Show Main Window</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>The update was handed to the desktop's software installer.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Ready to install</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Update installed</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>A model with the same name already exists. Move it away and download again.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Local Models</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>The local inference service returned HTTP %ld. No successful report was produced.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>The local service runs a different model than the selected Hy-MT2 model. Translation stopped.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Recognized offline; the image never leaves this computer</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Show Model Files</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Verification failed: move this model file out of the models folder, refresh, and download again.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Bound by the desktop: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>The desktop refused the screenshot. Allow Tolvi to take screenshots in the desktop's privacy settings, then try again.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>The desktop did not bind the shortcut. Choose it again, or set it in the desktop's keyboard settings.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>The model download failed. Check your network and try again.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>The model is downloaded. You can start translating.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>The model file has the wrong size. Download it again.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>The model file is about %@; memory for running it comes on top. Launching the app at login does not start the model service.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Model updates require verifying new weights with the inference runtime; the verified %@ version is used for now.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>The model did not finish its output normally, possibly at the length limit. Not recorded as a successful translation.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Model verification failed. Download it again.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>The model returned an empty translation. Not recorded as a successful translation.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Downloading model…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Getting text from the source app</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Preparing the translation engine</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Preparing language resources and running…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Installing the update…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Verifying the update…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Verifying model…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Checking the local model and translating…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Rephrasing the source text</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Generating the translation</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Getting the selected text…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Recognizing text</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Recognizing text…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Reading the selected text of the source app…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Reading the selected text…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Reading the selection</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>This installation does not include the light 1.25-bit model, so only the Q4 model can run: once it is downloaded or imported, the system's llama-server (%@) runs it.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>This app does not offer the selected Hy-MT2 target language yet.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>This desktop does not offer global shortcuts to apps. In the desktop's keyboard settings, assign a shortcut to the “Translate a Screen Region” action or to the command tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>This desktop does not offer global shortcuts to apps. In the desktop's keyboard settings, assign a shortcut to the “Translate the Selected Text” action or to the command tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>This desktop does not let apps take screenshots, so a screen region cannot be translated.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>There is no source app to read from. Go back to the app, select text, then click the Tolvi icon in the panel tray.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>No text was recognized.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>No selected text was read. This desktop does not allow automatic copying: select the text in an app with accessibility support, or copy it and translate it in the main window.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>No selected text was read. The app may not expose its selection or respond to automatic copying. Select the text again and retry.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Rephrasing supports Chinese and English for now. Please enter complete sentences.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Rephrased Text</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Rephrasing Style</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Rephrase (Experimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Local Model</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan Model</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan model stopped</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan model started</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan model not ready</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan model not running</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan model running</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Version &amp; Updates</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Launch at Login</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Target language changed.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Offline desktop translation.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Install Now</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Waiting for system approval. Allow this app in the login items.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Waiting for the translation</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>The result may have changed the meaning and was blocked. Please try again.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Encoding failed: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Encoding failed: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Text recognition data for this language is missing. Install the Debian package %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Translation complete.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Translate a Screen Region…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Translation Engine</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Keep Translation Window on Top</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Translation settings changed. Translate again with the current settings.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Translate Selected Text</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Translate Selection</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Automatically Download and Install Updates</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automatically Check for Updates</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detect Automatically</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Auto-detect</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>System Offline Translation (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>System Offline Translation (Apertium) · language pairs are installed as system packages</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>The system engine's languages are the Apertium language pairs installed on this computer. Check Hunyuan's quality on your own texts.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>The system translation (Apertium) does not support this language pair, or the source and target are the same. Adjust the language settings.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Recognition cancelled.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>The recognized text may contain errors. Check it, then click Translate.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Translate to</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>The translation appears here</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Download the Hy-MT2 Q4 model first, then start translating.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Select text in the app, then click the Tolvi icon in the panel tray.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Please enter some source text.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Enter some text and run at least once.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Reading cancelled.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>The source app or the clipboard changed while reading, so reading stopped. Go back to the app and select the text again.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Translate Automatically After Reading the Selection</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Skip This Version</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Run failed: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Run failed: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Quit Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Selected text</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Selection read. Click Translate to start.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Selection Translation</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Selection Translation Shortcut</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Restart Tolvi to use the new version.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Check Permission Again</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Read Selection Again</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Choose Another Region</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Accessibility access is needed. Click “Open Accessibility Settings”, turn on assistive technologies for Tolvi, then go back to the app and select the text again.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>The first use needs a download. Afterwards you can translate offline. In testing the model used about 2.5 GB of memory; actual use may vary.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Off by default. When on, only the crash type, the app and Linux versions, the CPU architecture and the app's code stack locations are sent.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Default Engine</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Select text in the app, then press %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Select text in the app, then choose “Translate Selected Text” from the main window’s “Translate” menu.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Another Tolvi is downloading this model.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Download interrupted: no data arrived for a long time. The part already downloaded was kept; you can continue.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Download interrupted. The part already downloaded was kept; you can continue.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Download paused. The part already downloaded was kept; you can continue.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Continue download (%@ downloaded)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Delete the downloaded part</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · less than 1 minute left</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · about %lld min left</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Rephrasing needs a local model that can run here: download or import the Hy-MT2 Q4 model first.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Rephrasing needs a local model that can run here: this installation has no local runtime, and the system's llama-server (%@) was not found.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>The desktop (or another application) already uses Ctrl+Alt+T; many desktops open a terminal with it. Choose Ctrl+Alt+Space instead.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>The desktop (or another application) already uses Ctrl+Alt+Space. Choose Ctrl+Alt+T instead.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>System Offline Translation (Apertium) does not support the chosen languages. Download the Hy-MT2 Q4 model to translate them with the local model:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>System Offline Translation (Apertium) does not support the chosen languages. The local model Hy-MT2 Q4 can translate them:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>System Offline Translation (Apertium) does not support the chosen languages. Choose languages it supports:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Translate with the local model</translation>
    </message>
</context>
</TS>
