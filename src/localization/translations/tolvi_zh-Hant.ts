<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · 系統選區</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · 自動複製選區（已更新剪貼簿）</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f 毫秒</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · 系統選區</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · 自動複製選區（已更新剪貼簿）</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@（此安裝未附帶）</translation>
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
        <translation>1. 開啟桌面設定的“輔助功能”頁面。
2. 開啟輔助技術，使 Tolvi 能讀取選中文字。
3. 若仍無法讀取，請登出後重新登入。</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>另一個 Tolvi 例項正在使用本機模型。請退出後重試。</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>無法檢查本機模型埠。</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>無法生成本機執行時憑據。</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>無法開啟本機執行時的鎖檔案。</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>輕鬆</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON 已匯出。</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>本機 Hy-MT2 尚未就緒。請開啟設定並啟動本機模型。</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>本機模型未在 120 秒內就緒。</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>本機模型未能停止。請退出 Tolvi 後重試。</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>本機模型在啟動時退出。請檢視 Tolvi 資料資料夾中的 hymt-server.log。</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>內建執行時簽名校驗失敗。請重新安裝 Tolvi。</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>內建執行時校驗失敗。請重新安裝 Tolvi。</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>校對</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>所選模型缺失或未透過校驗</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>輕量模型只隨內建執行時提供，此安裝沒有內建執行時。請選擇 Q4 模型。</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>本機模型埠已被佔用。請停止其他本機模型服務後重試。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ 已下載並通過校驗。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ 已可用，目前版本為 %@。</translation>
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
        <translation>下載已取消，可重新下載。</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>下載模型（1.13 GB）</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>烏克蘭語</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>烏爾都語</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>交換語言</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>使用幫助</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>關於 Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>準備好後可斷網驗證。首次使用可能需要下載語言資源。</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>重新整理列表</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>匿名崩潰報告（可選）</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>印地語</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>印尼語</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>原始權重（保留）</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>原應用</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>原文與譯文字號</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>原文語言</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>原文語言和目標語言相同，請選擇不同的目標語言。</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>取消下載</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>古吉拉特語</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>可用，未使用</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>圖片 · 辨識語言：%@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>圖片太大，無法辨識。</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>在檔案管理器中顯示模型</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>在原應用選中文字後按快捷鍵，即可開啟翻譯視窗。</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>在瀏覽器中查看發佈說明</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>複製潤色結果</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>複製譯文</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>好</source>
        <translation>好</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>孟加拉語</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>完成 %ld 條測量。匯出 JSON 可檢視每條原文和譯文。</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>實驗性潤色：使用 Hy-MT2，請檢查原意。</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>密碼輸入框中的內容不讀取。</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>匯入模型…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>匯出 JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>匯出失敗：</translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>匯出失敗：%@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>將 GGUF 模型拖到這裡</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>尚未授權</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>尚未檢測</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>螢幕區域 · 辨識語言：%@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>螢幕區域翻譯快速鍵</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>已匯入，尚未接入執行時</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>已找到本地模型，啟用時會校驗。</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>希伯來語</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>幫助與隱私</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>應用更新渠道尚未配置；當前使用本機編譯版本。</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>開啟前此提示會一直保留；授權後自動檢測。</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>開啟輔助功能，才能翻譯其他應用的選中文字</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>引擎返回了空譯文，未生成成功報告。</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>當前使用</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>當前語言不可用</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>待發送報告超過 7 天后，會在應用下次處理報告時丟棄；關閉後取消傳送並刪除待發送報告，已送達的報告無法撤回。網路服務會處理 IP 地址，但不會將其存入報告或訪問日誌。</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>快捷鍵可能被其他應用佔用（%ld），請換一個。</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>快捷鍵監聽不可用。</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>開啟輔助功能設定</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>報告發送已關閉，但無法刪除本地待發送報告。請檢查本機檔案許可權後重啟應用重試。</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>報告絕不包含原文、譯文、選取的文字、剪貼簿內容、電子郵件地址、裝置識別碼、使用者名稱或檔案路徑。</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>拖曳滑鼠框選要翻譯的文字 · Enter 選取整個螢幕 · Esc 取消</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>按下快速鍵後拖曳滑鼠框選螢幕上的文字，即可辨識並翻譯，適用於圖片和無法選取的文字。</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>操作與啟動</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>操作失敗</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>文字已辨識，點選翻譯開始。</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>文字辨識引擎無法載入語言資料。請重新安裝 tesseract-ocr 的語言資料套件。</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>文字辨識逾時。請選擇較小的區域後再試。</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>無法擷取螢幕。</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>無法更改登入啟動：</translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>無法更改登入啟動：%@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>無法儲存設定：</translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>無法儲存設定：%@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>無法監聽快捷鍵（%ld）。</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>無法讀取這張圖片。</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>顯示主視窗</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>更新已交給系統的軟體安裝程式。</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>更新已準備好安裝</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>更新已安裝</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>本地存在同名模型，請移走後重試下載。</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>本機推理服務返回 HTTP %ld，未生成成功報告。</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>本機服務的模型與 所選 Hy-MT2 模型不符，已停止翻譯。</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>在本機離線辨識，圖片不會離開這台電腦</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>許可權</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>檢視模型檔案</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>校驗失敗：請將這個模型檔案移出模型資料夾，重新整理後重新下載。</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>桌面已綁定：%@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>桌面拒絕了螢幕擷取。請在桌面的隱私設定中允許 Tolvi 擷取螢幕，然後再試一次。</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>桌面未綁定快速鍵。請重新選擇快速鍵，或在桌面的鍵盤設定中設定。</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>檢測</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>模型下載失敗，請檢查網路後重試。</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>模型已下載，可開始翻譯。</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>模型檔案大小不正確，請重新下載。</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>模型檔案約 %@；執行記憶體另計。登入啟動應用不會自動啟動模型服務。</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>模型更新需驗證新權重和推理執行時的相容性，當前固定使用已驗證的 %@ 版本。</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>模型未正常結束輸出，可能達到長度限制；未記錄為成功翻譯。</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>模型校驗失敗，請重新下載。</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>模型返回了空譯文，未記錄為成功翻譯。</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>正在下載模型…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>正在從原應用獲取文字</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>正在準備翻譯引擎</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>正在準備語言資源並執行…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>正在安裝更新…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>正在校驗更新…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>正在校驗模型…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>正在檢查本機模型並翻譯…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>正在潤色原文</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>正在生成譯文</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>正在獲取選中文字…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>正在辨識文字</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>正在讀取原應用的選中文字…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>正在讀取選中文字…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>正在讀取選區</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>此安裝未附帶 1.25-bit 輕量模型，只能使用 Q4 模型：下載或匯入後，由系統的 llama-server（%@）執行。</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>此應用尚未開放所選的 Hy-MT2 目標語言。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>此桌面不向應用程式提供全域快速鍵。請在桌面的鍵盤設定中，為「翻譯螢幕區域」動作或指令 tolvi --translate-region 設定快速鍵。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>此桌面不向應用程式提供全域快速鍵。請在桌面的鍵盤設定中，為「翻譯選取文字」動作或指令 tolvi --translate-selection 設定快速鍵。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>此桌面不允許應用程式擷取螢幕畫面，無法翻譯螢幕區域。</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>沒有可讀取的來源應用。請回到原應用選中文字，再點系統托盤中的翻譯圖示。</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>沒有辨識出文字。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>沒有讀取到選取的文字。此桌面不允許自動拷貝：請在支援輔助使用的應用程式中選取文字，或拷貝文字後在主視窗中翻譯。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>沒有讀取到選中文字。該應用可能不提供選區或不響應自動複製，請重新選中文字後再試。</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>波斯語</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>泰盧固語</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>泰米爾語</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>潤色目前支援中文和英文，請輸入完整句子。</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>潤色結果</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>潤色風格</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>潤色（實驗性）</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>混元 Hy-MT2 · 本機模型</translation>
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
        <translation>混元模型已啟動</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>混元模型未就緒</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>混元模型未執行</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>混元模型執行中</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>版本與更新</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>登入時啟動應用</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>目標語言</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>目標語言已切換。</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>離線桌面翻譯。</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>立即安裝</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>等待系統批准，請在登入項中允許此應用。</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>等待譯文</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>結果可能改變了原意，已攔截。請重試。</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>緬甸語</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>編碼失敗：</translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>編碼失敗：%@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>缺少文字辨識的語言資料。請安裝 Debian 套件 %@。</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>翻譯完成。</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>翻譯螢幕區域…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻譯引擎</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>翻譯視窗保持置頂</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>翻譯設定已更改，請按當前設定重新翻譯。</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>翻譯選中文字</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>翻譯選區</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>自動下載並安裝更新</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>自動檢測</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>自動識別</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>系統離線翻譯（Apertium）</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>系統離線翻譯（Apertium）· 語言組合以系統軟體包安裝</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>系統翻譯的語言選項來自本機已安裝的 Apertium 語言組合。混元的語言質量需按實際文字檢查。</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>系統離線翻譯（Apertium）不支援此語言組合，或原文與目標語言相同。請調整語言設定。</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>菲律賓語</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>辨識已取消。</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>辨識結果可能有誤，請核對原文後點選翻譯。</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>譯為</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>譯文</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>譯文將顯示在這裡</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>請先下載 Hy-MT2 Q4 模型，再開始翻譯。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>請在原應用選中文字，再點系統托盤中的翻譯圖示。</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>請輸入非空原文。</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>請輸入非空文字，並至少執行一次。</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>讀取已取消。</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>讀取期間來源應用或剪貼簿發生變化，已停止讀取。請回到原應用重新選中文字。</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>讀取選區後自動翻譯</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>輔助功能</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>執行失敗：</translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>執行失敗：%@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>結束 Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>選中的原文</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>選區已讀取，點選翻譯開始。</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>選區翻譯</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>選區翻譯快捷鍵</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>重新啟動 Tolvi 後即可使用新版本。</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>重新檢測</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>重新檢測許可權</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>重新讀取選區</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>重新選擇螢幕區域</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>隱私政策</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>需要輔助功能許可權。請點“開啟輔助功能設定”，開啟輔助技術，然後回原應用重新選中文字。</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>首次使用需要下載。完成後可離線翻譯，測試時模型執行記憶體約 2.5 GB，實際用量可能變化。</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>馬拉地語</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>馬來語</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>高棉語</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>預設關閉。開啟後，僅傳送崩潰型別、App 與 Linux 版本、處理器架構及應用程式碼堆疊位置。</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>預設引擎</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>請在原應用選中文字，再按 %@。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>請在原應用選中文字，再從主視窗的「翻譯」選單選擇「翻譯選中文字」。</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>另一個 Tolvi 正在下載這個模型。</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>下載中斷：連線長時間沒有收到資料。已下載的部分已保留，可繼續下載。</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>下載中斷。已下載的部分已保留，可繼續下載。</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>下載已暫停，已下載的部分已保留，可繼續下載。</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>繼續下載（已下載 %@）</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>刪除已下載的部分</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/秒 · 剩餘不到 1 分鐘</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/秒 · 剩餘約 %lld 分鐘</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>潤色需要可執行的本機模型：請先下載或匯入 Hy-MT2 Q4 模型。</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>潤色需要可執行的本機模型：此安裝未附帶本機執行環境，也沒有找到系統的 llama-server（%@）。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>桌面（或其他應用程式）已在使用 Ctrl+Alt+T，許多桌面用它開啟終端機。請改用 Ctrl+Alt+Space。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>桌面（或其他應用程式）已在使用 Ctrl+Alt+Space。請改用 Ctrl+Alt+T。</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>系統離線翻譯不支援所選的語言。下載 Hy-MT2 Q4 模型後，可用本機模型翻譯：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>系統離線翻譯不支援所選的語言。本機模型 Hy-MT2 Q4 可以翻譯：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>系統離線翻譯不支援所選的語言。請選擇它支援的語言：</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>改用本機模型翻譯</translation>
    </message>
</context>
</TS>
