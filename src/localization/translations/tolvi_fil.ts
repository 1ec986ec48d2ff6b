<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Seleksyon ng system</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Awtomatikong kinopya ang seleksyon (na-update ang clipboard)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Seleksyon ng system</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Awtomatikong kinopya ang seleksyon (na-update ang clipboard)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (hindi kasama sa installation na ito)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld seg</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Buksan ang page na Accessibility sa mga setting ng iyong desktop.
2. I-on ang mga assistive technology para mabasa ng Tolvi ang napiling teksto.
3. Kung hindi pa rin mabasa ng Tolvi ang teksto, mag-sign out at mag-sign in muli.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>May ibang instance ng Tolvi na gumagamit ng lokal na modelo. Isara iyon at subukang muli.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Hindi masuri ang port ng lokal na modelo.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Hindi makabuo ng mga kredensyal para sa lokal na runtime.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Hindi mabuksan ang lock ng lokal na runtime.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Kaswal</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Pormal</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Na-export ang JSON.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hindi pa handa ang lokal na Hy-MT2. Buksan ang Mga Setting at simulan ang lokal na modelo.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Hindi naging handa ang lokal na modelo sa loob ng 120 segundo.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Hindi huminto ang lokal na modelo. Isara ang Tolvi at subukang muli.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Huminto ang lokal na modelo habang nagsisimula. Tingnan ang hymt-server.log sa folder ng data ng Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Nabigo ang pag-verify ng signature ng naka-package na runtime. Paki-install muli ang Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Nabigo ang pag-verify ng naka-package na runtime. Paki-install muli ang Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Pag-proofread</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Nawawala ang napiling modelo o nabigo ito sa pag-verify ng checksum</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Kasama lang ang magaan na modelo sa isang naka-package na lokal na runtime, na wala sa installation na ito. Piliin ang Q4 na modelo.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Ginagamit na ang port ng lokal na modelo. Ihinto ang ibang service ng lokal na modelo at subukang muli.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Na-download at na-verify na ang Tolvi %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Available na ang Tolvi %@; ang bersyon mo ay %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Ang Tolvi %@ ang pinakabagong bersyong available.</translation>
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
        <translation>Kinansela ang pag-download. Maaari kang mag-download muli.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>I-download ang modelo (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tsino</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukranyano</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Pagpalitin ang mga wika</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Mamaya</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Paalalahanan ako mamaya</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Tulong</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ihinto</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tungkol sa Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Kapag handa na, maaari mo itong subukan nang offline. Sa unang paggamit, maaaring kailanganing mag-download ng mga resource ng wika.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>I-refresh ang listahan</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Mga anonymous na ulat ng pag-crash (opsyonal)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indones</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Orihinal na mga weight (pinanatili)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Pinagmulang app</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Pinagmulan</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Laki ng teksto</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Pinagmulang wika</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Pareho ang pinagmulan at target na wika. Pumili ng ibang target na wika.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>May bagong bersyon ng Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Kanselahin ang pag-download</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Available, hindi ginagamit</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Simulan</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Larawan · Wika ng pagkilala: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Masyadong malaki ang larawan para makilala.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turko</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Ipakita ang mga modelo sa file manager</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Pumili ng teksto sa anumang app at pindutin ang shortcut para buksan ang window ng pagsasalin.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Tingnan ang release notes sa browser</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Kopyahin ang muling isinulat na teksto</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Kopyahin ang salin</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Hitsura</translation>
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
        <translation>I-install ang update</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Nakumpleto ang %ld pagsukat. I-export ang JSON para makita ang bawat pinagmulang teksto at salin.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Eksperimental na muling pagsulat gamit ang Hy-MT2. Tiyaking hindi nagbago ang kahulugan.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Hindi kailanman binabasa ang teksto sa mga field ng password.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>I-import ang modelo…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>I-export ang JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Nabigo ang pag-export: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Nabigo ang pag-export: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>I-drop dito ang mga GGUF na modelo</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Hindi pinahintulutan</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Hindi pa nasusuri</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Bahagi ng screen · Wika ng pagkilala: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Shortcut sa pagsasalin ng bahagi ng screen</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Na-import, hindi pa ginagamit ng runtime</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>May nakitang lokal na modelo. Ive-verify ito kapag sinimulan.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Pinahintulutan</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Pinakabago na ang bersyon mo</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Tulong at privacy</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Walang naka-configure na update channel; lokal na build ang bersyong ito.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Mananatili ang paalalang ito hanggang maibigay ang access; awtomatiko itong susuriin muli.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>I-on ang accessibility para maisalin ang tekstong pinili sa ibang app</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Walang laman na salin ang ibinalik ng engine. Walang nabuong matagumpay na ulat.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Ginagamit</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Hindi available ang kasalukuyang wika</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Ang mga nakabinbing ulat na mas luma sa 7 araw ay itinatapon sa susunod na pagproseso ng app sa mga ulat. Kapag in-off ito, kakanselahin ang pagpapadala at buburahin ang mga nakabinbing ulat; hindi na mababawi ang mga ulat na naipadala na. Pinoproseso ng network service ang mga IP address pero hindi ito iniimbak sa mga ulat o sa mga access log.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Aleman</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Maaaring ginagamit na ng ibang app ang shortcut (%ld). Pumili ng iba.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Hindi available ang shortcut.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italyano</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Buksan ang mga setting ng Accessibility</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Naka-off ang pagpapadala ng mga ulat, pero hindi nabura ang mga nakabinbing lokal na ulat. Suriin ang mga pahintulot ng file, pagkatapos ay i-restart ang app at subukang muli.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Hindi kailanman naglalaman ang mga ulat ng pinagmulang teksto, mga salin, napiling teksto, nilalaman ng clipboard, mga email address, mga identifier ng device, mga username, o mga path ng file.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>I-drag sa ibabaw ng tekstong isasalin · Enter: buong screen · Esc: kanselahin</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Pindutin ang shortcut, saka i-drag ang mouse sa ibabaw ng teksto sa screen para makilala at maisalin ito: para sa mga larawan at tekstong hindi mapipili.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tseko</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Gawi at pagsisimula</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Nabigo ang operasyon</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Nakilala ang teksto. I-click ang “Isalin” para magsimula.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Hindi ma-load ng engine sa pagkilala ng teksto ang data ng wika nito. I-install muli ang mga package ng data ng wika ng tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Masyadong natagalan ang pagkilala ng teksto. Pumili ng mas maliit na bahagi at subukang muli.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Hindi makuhanan ang screen.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Hindi mabago ang paglulunsad sa pag-log in: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Hindi mabago ang paglulunsad sa pag-log in: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Hindi ma-save ang mga setting: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Hindi ma-save ang mga setting: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Hindi mapakinggan ang shortcut (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Hindi mabasa ang larawang ito.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Hapon</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Ipakita ang pangunahing window</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Nabigo ang update</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Ipinasa ang update sa software installer ng desktop.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Handa nang i-install</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Na-install ang update</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>May modelo nang may parehong pangalan. Ilipat ito sa ibang lugar at i-download muli.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Mga lokal na modelo</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Nagbalik ng HTTP %ld ang lokal na inference service. Walang nabuong matagumpay na ulat.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Ibang modelo ang pinapatakbo ng lokal na service kaysa sa napiling Hy-MT2 na modelo. Inihinto ang pagsasalin.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Offline na pagkilala; hindi kailanman lumalabas ang larawan sa computer na ito</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Mga pahintulot</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Ipakita ang mga file ng modelo</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Nabigo ang pag-verify: ilipat ang file ng modelong ito palabas ng folder ng mga modelo, i-refresh, at i-download muli.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Itinakda ng desktop: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Tinanggihan ng desktop ang screenshot. Payagan ang Tolvi na kumuha ng screenshot sa mga setting ng privacy ng desktop, saka subukang muli.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Hindi itinakda ng desktop ang shortcut. Piliin itong muli, o itakda ito sa mga setting ng keyboard ng desktop.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Tingnan kung may mga update…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Suriin</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Nabigo ang pag-download ng modelo. Suriin ang iyong network at subukang muli.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Na-download na ang modelo. Maaari ka nang magsalin.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Mali ang laki ng file ng modelo. I-download itong muli.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Humigit-kumulang %@ ang file ng modelo; dagdag pa rito ang memory na kailangan para patakbuhin ito. Hindi sinisimulan ang service ng modelo kapag inilunsad ang app sa pag-log in.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Kailangang i-verify ang mga bagong weight gamit ang inference runtime bago i-update ang modelo; ang na-verify na bersyong %@ ang ginagamit sa ngayon.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Hindi normal na natapos ng modelo ang output nito, posibleng dahil sa limitasyon sa haba. Hindi ito itinala bilang matagumpay na salin.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Nabigo ang pag-verify ng modelo. I-download itong muli.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Walang laman na salin ang ibinalik ng modelo. Hindi ito itinala bilang matagumpay na salin.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Dina-download ang update…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Dina-download ang modelo…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Kinukuha ang teksto mula sa pinagmulang app</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Inihahanda ang engine ng pagsasalin</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Inihahanda ang mga resource ng wika at pinapatakbo…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Ini-install ang update…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Vine-verify ang update…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Vine-verify ang modelo…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Tinitingnan kung may mga update…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Sinusuri ang lokal na modelo at nagsasalin…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Muling isinusulat ang pinagmulang teksto</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Binubuo ang salin</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Kinukuha ang napiling teksto…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Kinikilala ang teksto</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Kinikilala ang teksto…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Binabasa ang napiling teksto sa pinagmulang app…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Binabasa ang napiling teksto…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Binabasa ang seleksyon</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Hindi kasama sa installation na ito ang magaan na 1.25-bit na modelo, kaya ang Q4 na modelo lang ang maaaring tumakbo: kapag na-download o na-import na ito, ang llama-server ng system (%@) ang magpapatakbo nito.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Hindi pa sinusuportahan ng app na ito ang napiling target na wika ng Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Hindi nagbibigay ang desktop na ito ng mga global shortcut sa mga app. Sa mga setting ng keyboard ng desktop, magtakda ng shortcut para sa aksyong “Isalin ang bahagi ng screen” o para sa command na tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Hindi nagbibigay ang desktop na ito ng mga global shortcut sa mga app. Sa mga setting ng keyboard ng desktop, magtakda ng shortcut para sa aksyong “Isalin ang napiling teksto” o para sa command na tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Hindi pinapayagan ng desktop na ito ang mga app na kumuha ng screenshot, kaya hindi maisasalin ang bahagi ng screen.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Walang pinagmulang app na mababasa. Bumalik sa app, pumili ng teksto, pagkatapos ay i-click ang icon ng Tolvi sa tray ng panel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Walang tekstong nakilala.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Walang nabasang napiling teksto. Hindi pinapayagan ng desktop na ito ang awtomatikong pagkopya: pumili ng teksto sa isang app na may suporta sa accessibility, o kopyahin ito at isalin sa pangunahing window.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Walang nabasang napiling teksto. Maaaring hindi ibinabahagi ng app ang seleksyon nito o hindi ito tumutugon sa awtomatikong pagkopya. Piliin muli ang teksto at subukang muli.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Pranses</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polako</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persyano</translation>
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
        <translation>Maliwanag</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Tsino at Ingles lang ang sinusuportahan ng muling pagsulat sa ngayon. Maglagay ng mga buong pangungusap.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Muling isinulat na teksto</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Istilo ng muling pagsulat</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Muling isulat (eksperimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Madilim</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Lokal na modelo</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Modelong Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Huminto ang modelong Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Nagsimula ang modelong Hunyuan</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hindi pa handa ang modelong Hunyuan</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hindi tumatakbo ang modelong Hunyuan</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Tumatakbo ang modelong Hunyuan</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Bersyon</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Bersyon at mga update</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Wika ng interface</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Ilunsad sa pag-log in</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Target na wika</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Binago ang target na wika.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Offline na pagsasalin sa desktop.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>I-install ngayon</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Naghihintay ng pag-apruba ng system. Payagan ang app na ito sa mga item sa pag-log in.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Hinihintay ang salin</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Tsino (Pinasimple)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tsino (Tradisyonal)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Maaaring nabago ng resulta ang kahulugan kaya ito hinarang. Pakisubukang muli.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Burmes</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Nabigo ang pag-encode: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Nabigo ang pag-encode: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Walang data sa pagkilala ng teksto para sa wikang ito. I-install ang Debian package na %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Isalin</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Tapos na ang pagsasalin.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Isalin ang bahagi ng screen…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Engine ng pagsasalin</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Panatilihing nasa ibabaw ang window ng pagsasalin</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Binago ang mga setting ng pagsasalin. Isalin muli gamit ang kasalukuyang mga setting.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Isalin ang napiling teksto</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Isalin ang seleksyon</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Awtomatikong i-download at i-install ang mga update</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Awtomatikong tingnan kung may mga update</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Awtomatikong tukuyin ang wika</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Awtomatikong tukuyin</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Ingles</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Offline na pagsasalin ng system (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Offline na pagsasalin ng system (Apertium) · naka-install ang mga pares ng wika bilang mga package ng system</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Ang mga wika ng engine ng system ay ang mga pares ng wika ng Apertium na naka-install sa computer na ito. Subukan ang kalidad ng Hunyuan sa sarili mong mga teksto.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Hindi sinusuportahan ng pagsasalin ng system (Apertium) ang pares ng wikang ito, o pareho ang pinagmulan at target. Ayusin ang mga setting ng wika.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Olandes</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuges</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanyol</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Mga Setting…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Kinansela ang pagkilala.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Maaaring may mali ang nakilalang teksto. Suriin ito, saka i-click ang “Isalin”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Mga diagnostic</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Isalin sa</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Dito lalabas ang salin</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>I-download muna ang Hy-MT2 Q4 na modelo, pagkatapos ay magsimulang magsalin.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Pumili ng teksto sa app, pagkatapos ay i-click ang icon ng Tolvi sa tray ng panel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Pakilagay ang pinagmulang teksto.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Maglagay ng teksto at magpatakbo nang kahit isang beses.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Kinansela ang pagbasa.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Nagbago ang pinagmulang app o ang clipboard habang nagbabasa, kaya huminto ang pagbasa. Bumalik sa app at piliin muli ang teksto.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Awtomatikong isalin pagkatapos basahin ang seleksyon</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Biyetnames</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Ayon sa system</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Laktawan ang bersyong ito</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Update ng software</translation>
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
        <translation>Nabigo ang pagpapatakbo: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Nabigo ang pagpapatakbo: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Umalis sa Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Napiling teksto</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Nabasa ang seleksyon. I-click ang “Isalin” para magsimula.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Pagsasalin ng seleksyon</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Shortcut sa pagsasalin ng seleksyon</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>I-restart ang Tolvi para magamit ang bagong bersyon.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Suriin muli</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Suriin muli ang pahintulot</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Basahin muli ang seleksyon</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Pumili ng ibang bahagi</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Patakaran sa privacy</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Kailangan ng access sa accessibility. I-click ang “Buksan ang mga setting ng Accessibility”, i-on ang mga assistive technology para sa Tolvi, pagkatapos ay bumalik sa app at piliin muli ang teksto.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreano</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Kailangang mag-download sa unang paggamit. Pagkatapos nito, maaari kang magsalin nang offline. Sa pagsubok, humigit-kumulang 2.5 GB na memory ang ginamit ng modelo; maaaring mag-iba ang aktwal na paggamit.</translation>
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
        <translation>Naka-off bilang default. Kapag naka-on, ang uri ng pag-crash, ang mga bersyon ng app at ng Linux, ang arkitektura ng CPU, at ang mga lokasyon sa code stack ng app lang ang ipinapadala.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Default na engine</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Pumili ng teksto sa app, pagkatapos ay pindutin ang %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Pumili ng teksto sa app, pagkatapos ay piliin ang “Isalin ang napiling teksto” sa menu na “Isalin” ng pangunahing window.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>May ibang Tolvi na nagda-download ng modelong ito.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Naputol ang download: matagal na walang dumating na data. Naitabi ang na-download na bahagi; maaari mong ituloy.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Naputol ang download. Naitabi ang na-download na bahagi; maaari mong ituloy.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Naka-pause ang download. Naitabi ang na-download na bahagi; maaari mong ituloy.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Ituloy ang download (%@ na ang na-download)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Burahin ang na-download na bahagi</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · wala nang 1 minutong natitira</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · mga %lld minuto pa</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Kailangan ng muling pagsulat ang isang lokal na modelong tatakbo rito: i-download o i-import muna ang modelong Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Kailangan ng muling pagsulat ang isang lokal na modelong tatakbo rito: walang lokal na runtime ang installation na ito, at hindi nakita ang llama-server ng system (%@).</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Ginagamit na ng desktop (o ng ibang app) ang Ctrl+Alt+T; maraming desktop ang nagbubukas ng terminal gamit ito. Piliin na lang ang Ctrl+Alt+Space.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Ginagamit na ng desktop (o ng ibang app) ang Ctrl+Alt+Space. Piliin na lang ang Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Hindi sinusuportahan ng Offline na pagsasalin ng system (Apertium) ang mga napiling wika. I-download ang modelong Hy-MT2 Q4 para maisalin ang mga ito gamit ang lokal na modelo:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Hindi sinusuportahan ng Offline na pagsasalin ng system (Apertium) ang mga napiling wika. Kayang isalin ng lokal na modelong Hy-MT2 Q4 ang mga ito:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Hindi sinusuportahan ng Offline na pagsasalin ng system (Apertium) ang mga napiling wika. Pumili ng mga wikang sinusuportahan nito:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Isalin gamit ang lokal na modelo</translation>
    </message>
</context>
</TS>
