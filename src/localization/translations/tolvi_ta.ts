<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · சிஸ்டம் தேர்வு</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · தேர்வு தானாக நகலெடுக்கப்பட்டது (கிளிப்போர்டு புதுப்பிக்கப்பட்டது)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f மி.வி.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · சிஸ்டம் தேர்வு</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · தேர்வு தானாக நகலெடுக்கப்பட்டது (கிளிப்போர்டு புதுப்பிக்கப்பட்டது)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (இந்த நிறுவலில் சேர்க்கப்படவில்லை)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld வி.</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld புள்ளி</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. உங்கள் டெஸ்க்டாப் அமைப்புகளில் அணுகல்தன்மைப் பக்கத்தைத் திறக்கவும்.
2. தேர்ந்தெடுத்த உரையை Tolvi படிக்கும்படி உதவித் தொழில்நுட்பங்களை இயக்கவும்.
3. அதன் பிறகும் Tolvi-ஆல் உரையைப் படிக்க முடியவில்லை எனில், வெளியேறி மீண்டும் உள்நுழையவும்.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>மற்றொரு Tolvi நிகழ்வு உள்ளூர் மாடலைப் பயன்படுத்துகிறது. அதிலிருந்து வெளியேறி மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>உள்ளூர் மாடல் போர்ட்டைச் சரிபார்க்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>உள்ளூர் ரன்டைம் நற்சான்றுகளை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>உள்ளூர் ரன்டைம் பூட்டைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>சாதாரண நடை</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>முறைசார் நடை</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON ஏற்றுமதி செய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>உள்ளூர் Hy-MT2 தயாராக இல்லை. அமைப்புகளைத் திறந்து உள்ளூர் மாடலைத் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>உள்ளூர் மாடல் 120 வினாடிகளுக்குள் தயாராகவில்லை.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>உள்ளூர் மாடல் நிற்கவில்லை. Tolvi-இலிருந்து வெளியேறி மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>தொடக்கத்தின்போது உள்ளூர் மாடல் வெளியேறியது. Tolvi-இன் தரவுக் கோப்புறையில் உள்ள hymt-server.log கோப்பைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>தொகுக்கப்பட்ட ரன்டைமின் கையொப்பச் சரிபார்ப்பு தோல்வியடைந்தது. Tolvi-ஐ மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>தொகுக்கப்பட்ட ரன்டைமின் சரிபார்ப்பு தோல்வியடைந்தது. Tolvi-ஐ மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>பிழைதிருத்தம்</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>தேர்ந்தெடுத்த மாடல் இல்லை அல்லது செக்சம் சரிபார்ப்பில் தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>இலகுவான மாடல் தொகுக்கப்பட்ட உள்ளூர் ரன்டைமுடன் மட்டுமே வருகிறது, அது இந்த நிறுவலில் இல்லை. Q4 மாடலைத் தேர்வுசெய்யவும்.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>உள்ளூர் மாடல் போர்ட் பயன்பாட்டில் உள்ளது. மற்ற உள்ளூர் மாடல் சேவையை நிறுத்திவிட்டு மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ பதிவிறக்கப்பட்டுச் சரிபார்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ கிடைக்கிறது; உங்களிடம் %@ உள்ளது.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>கிடைக்கக்கூடிய புதிய பதிப்பு Tolvi %@ ஆகும்.</translation>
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
        <translation>Ctrl+Alt+ஸ்பேஸ்</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>பதிவிறக்கம் ரத்துசெய்யப்பட்டது. மீண்டும் பதிவிறக்கலாம்.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>மாடலைப் பதிவிறக்கு (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>சீனம்</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>தீம்</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>உக்ரைனியன்</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>உருது</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>மொழிகளை இடமாற்று</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>பிறகு</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>பிறகு நினைவூட்டு</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>ரஷ்யன்</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>நிறுத்து</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi பற்றி</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ஆஃப்</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>தயாரானதும், இதை ஆஃப்லைனில் சரிபார்க்கலாம். முதல் முறை பயன்படுத்தும்போது மொழி ஆதாரங்களைப் பதிவிறக்க வேண்டியிருக்கலாம்.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>பட்டியலைப் புதுப்பி</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>அநாமதேயச் செயலிழப்பு அறிக்கைகள் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>இந்தி</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>இந்தோனேஷியன்</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>அசல் எடைகள் (தக்கவைக்கப்பட்டன)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>மூல ஆப்ஸ்</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>மூலம்</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>உரை அளவு</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>மூல மொழி</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>மூல மொழியும் இலக்கு மொழியும் ஒன்றாக உள்ளன. வேறு இலக்கு மொழியைத் தேர்வுசெய்யவும்.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi-இன் புதிய பதிப்பு கிடைக்கிறது</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>பதிவிறக்கத்தை ரத்துசெய்</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>குஜராத்தி</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>கிடைக்கிறது, பயன்பாட்டில் இல்லை</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>தொடங்கு</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>படம் · அறிதல் மொழி: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>அறிவதற்குப் படம் மிகப் பெரியது.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>துருக்கியம்</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>மாடல்களைக் கோப்பு மேலாளரில் காட்டு</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>ஏதேனும் ஆப்ஸில் உரையைத் தேர்ந்தெடுத்து, மொழிபெயர்ப்புச் சாளரத்தைத் திறக்க குறுக்குவழியை அழுத்தவும்.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>வெளியீட்டுக் குறிப்புகளை உலாவியில் பார்க்கவும்</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>மாற்றி எழுதிய உரையை நகலெடு</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>மொழிபெயர்ப்பை நகலெடு</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>தோற்றம்</translation>
    </message>
    <message>
        <source>好</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>வங்காளம்</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>புதுப்பிப்பை நிறுவு</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld அளவீடுகள் முடிந்தன. ஒவ்வொரு மூல உரையையும் மொழிபெயர்ப்பையும் பார்க்க JSON-ஐ ஏற்றுமதி செய்யவும்.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 மூலம் சோதனைநிலையில் மாற்றி எழுதுதல். பொருள் மாறவில்லை என்பதைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>கடவுச்சொல் புலங்களில் உள்ள உரை ஒருபோதும் படிக்கப்படாது.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>மாடலை இறக்குமதி செய்…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON-ஐ ஏற்றுமதி செய்</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ஏற்றுமதி தோல்வியடைந்தது: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>ஏற்றுமதி தோல்வியடைந்தது: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF மாடல்களை இங்கே இழுத்துவிடவும்</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>அனுமதி வழங்கப்படவில்லை</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>சரிபார்க்கப்படவில்லை</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>திரைப் பகுதி · அறிதல் மொழி: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>திரைப் பகுதி மொழிபெயர்ப்புக் குறுக்குவழி</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>இறக்குமதி செய்யப்பட்டது, ரன்டைம் இன்னும் பயன்படுத்தவில்லை</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>உள்ளூர் மாடல் கண்டறியப்பட்டது. தொடங்கும்போது அது சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>அனுமதி வழங்கப்பட்டது</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>சமீபத்திய பதிப்பைப் பயன்படுத்துகிறீர்கள்</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>ஹீப்ரூ</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>உதவி &amp; தனியுரிமை</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>புதுப்பிப்புச் சேனல் எதுவும் உள்ளமைக்கப்படவில்லை; இது உள்ளூரில் உருவாக்கப்பட்ட பதிப்பு.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>அணுகல் வழங்கப்படும் வரை இந்த அறிவிப்பு இருக்கும்; இது தானாகவே மீண்டும் சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>பிற ஆப்ஸில் தேர்ந்தெடுத்த உரையை மொழிபெயர்க்க அணுகல்தன்மையை இயக்கவும்</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>பொறி வெற்று மொழிபெயர்ப்பைத் திருப்பியளித்தது. வெற்றிகரமான அறிக்கை எதுவும் உருவாக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>பயன்பாட்டில் உள்ளது</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>தற்போதைய மொழி கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 நாட்களுக்கு மேல் பழைய, நிலுவையிலுள்ள அறிக்கைகள், அடுத்த முறை ஆப்ஸ் அறிக்கைகளைச் செயலாக்கும்போது நிராகரிக்கப்படும். இதை முடக்கினால் அனுப்புதல் ரத்துசெய்யப்பட்டு நிலுவையிலுள்ள அறிக்கைகள் நீக்கப்படும்; ஏற்கெனவே அனுப்பப்பட்ட அறிக்கைகளைத் திரும்பப் பெற முடியாது. நெட்வொர்க் சேவை IP முகவரிகளைச் செயலாக்குகிறது, ஆனால் அவற்றை அறிக்கைகளிலோ அணுகல் பதிவுகளிலோ சேமிப்பதில்லை.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>ஜெர்மன்</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>இந்தக் குறுக்குவழியை வேறொரு ஆப்ஸ் பயன்படுத்திக்கொண்டிருக்கலாம் (%ld). வேறொன்றைத் தேர்வுசெய்யவும்.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>குறுக்குவழி கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>இத்தாலியன்</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>அணுகல்தன்மை அமைப்புகளைத் திற</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>அறிக்கைகளை அனுப்புதல் முடக்கப்பட்டுள்ளது, ஆனால் நிலுவையிலுள்ள உள்ளூர் அறிக்கைகளை நீக்க முடியவில்லை. கோப்பு அனுமதிகளைச் சரிபார்த்து, ஆப்ஸை மீண்டும் தொடங்கி, மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>அறிக்கைகளில் மூல உரை, மொழிபெயர்ப்புகள், தேர்ந்தெடுத்த உரை, கிளிப்போர்டு உள்ளடக்கம், மின்னஞ்சல் முகவரிகள், சாதன அடையாளங்காட்டிகள், பயனர்பெயர்கள், கோப்புப் பாதைகள் ஆகியவை ஒருபோதும் இருக்காது.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>மொழிபெயர்க்க வேண்டிய உரையின் மேல் இழுக்கவும் · Enter: முழுத் திரை · Esc: ரத்துசெய்</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>குறுக்குவழியை அழுத்தி, பின் திரையில் உள்ள உரையின் மேல் சுட்டியை இழுக்கவும்; அது அறியப்பட்டு மொழிபெயர்க்கப்படும்: படங்களுக்கும் தேர்ந்தெடுக்க முடியாத உரைக்கும்.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>செக்</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>நடத்தை &amp; தொடக்கம்</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>செயல்பாடு தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>உரை அறியப்பட்டது. தொடங்க “மொழிபெயர்” என்பதைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>உரை அறிதல் இயந்திரத்தால் மொழித் தரவை ஏற்ற முடியவில்லை. tesseract-ocr மொழித் தரவுத் தொகுப்புகளை மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>உரை அறிதலுக்கு அதிக நேரம் ஆனது. சிறிய பகுதியைத் தேர்ந்தெடுத்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>திரையைப் பிடிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>உள்நுழைவின்போது தொடங்குதலை மாற்ற முடியவில்லை: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>உள்நுழைவின்போது தொடங்குதலை மாற்ற முடியவில்லை: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>அமைப்புகளைச் சேமிக்க முடியவில்லை: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>அமைப்புகளைச் சேமிக்க முடியவில்லை: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>குறுக்குவழியைக் கண்காணிக்க முடியவில்லை (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>இந்தப் படத்தைப் படிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ஜப்பானியம்</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>முதன்மைச் சாளரத்தைக் காட்டு</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>புதுப்பித்தல் தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>புதுப்பிப்பு டெஸ்க்டாப்பின் மென்பொருள் நிறுவியிடம் ஒப்படைக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>நிறுவத் தயார்</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>புதுப்பிப்பு நிறுவப்பட்டது</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>இதே பெயரில் ஒரு மாடல் ஏற்கெனவே உள்ளது. அதை வேறிடத்திற்கு நகர்த்திவிட்டு மீண்டும் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>உள்ளூர் மாடல்கள்</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>உள்ளூர் அனுமானச் சேவை HTTP %ld நிலையைத் திருப்பியளித்தது. வெற்றிகரமான அறிக்கை எதுவும் உருவாக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>தேர்ந்தெடுத்த Hy-MT2 மாடலுக்குப் பதிலாக வேறொரு மாடலை உள்ளூர் சேவை இயக்குகிறது. மொழிபெயர்ப்பு நிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>ஆஃப்லைன் அறிதல்; படம் இந்தக் கணினியை விட்டு வெளியேறாது</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>அனுமதிகள்</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>மாடல் கோப்புகளைக் காட்டு</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>சரிபார்ப்பு தோல்வியடைந்தது: இந்த மாடல் கோப்பை மாடல்கள் கோப்புறையிலிருந்து வெளியே நகர்த்தி, பட்டியலைப் புதுப்பித்து, மீண்டும் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>டெஸ்க்டாப் ஒதுக்கியது: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>டெஸ்க்டாப் திரைப்பிடிப்பை மறுத்துவிட்டது. டெஸ்க்டாப்பின் தனியுரிமை அமைப்புகளில் Tolvi திரைப்பிடிப்பு எடுக்க அனுமதித்து, மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>டெஸ்க்டாப் குறுக்குவழியை ஒதுக்கவில்லை. அதை மீண்டும் தேர்வுசெய்யவும், அல்லது டெஸ்க்டாப்பின் விசைப்பலகை அமைப்புகளில் ஒதுக்கவும்.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>புதுப்பிப்புகள் உள்ளனவா எனப் பார்…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>சரிபார்</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>மாடல் பதிவிறக்கம் தோல்வியடைந்தது. நெட்வொர்க் இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>மாடல் பதிவிறக்கப்பட்டது. இப்போது மொழிபெயர்க்கத் தொடங்கலாம்.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>மாடல் கோப்பின் அளவு தவறாக உள்ளது. அதை மீண்டும் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>மாடல் கோப்பு சுமார் %@; அதை இயக்கத் தேவையான நினைவகம் இதற்குக் கூடுதலாகும். உள்நுழைவின்போது ஆப்ஸைத் தொடங்கினாலும் மாடல் சேவை தொடங்காது.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>மாடல் புதுப்பிப்புகளுக்குப் புதிய எடைகளை அனுமான ரன்டைமுடன் சரிபார்க்க வேண்டும்; தற்போதைக்குச் சரிபார்க்கப்பட்ட %@ பதிப்பு பயன்படுத்தப்படுகிறது.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>மாடல் தனது வெளியீட்டை இயல்பாக முடிக்கவில்லை, நீள வரம்பை எட்டியிருக்கலாம். வெற்றிகரமான மொழிபெயர்ப்பாகப் பதிவுசெய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>மாடல் சரிபார்ப்பு தோல்வியடைந்தது. அதை மீண்டும் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>மாடல் வெற்று மொழிபெயர்ப்பைத் திருப்பியளித்தது. வெற்றிகரமான மொழிபெயர்ப்பாகப் பதிவுசெய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்குகிறது…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>மாடலைப் பதிவிறக்குகிறது…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>மூல ஆப்ஸிலிருந்து உரையைப் பெறுகிறது</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>மொழிபெயர்ப்புப் பொறியைத் தயார்செய்கிறது</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>மொழி ஆதாரங்களைத் தயார்செய்து இயக்குகிறது…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>புதுப்பிப்பை நிறுவுகிறது…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>புதுப்பிப்பைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>மாடலைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>புதுப்பிப்புகள் உள்ளனவா எனப் பார்க்கிறது…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>உள்ளூர் மாடலைச் சரிபார்த்து மொழிபெயர்க்கிறது…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>மூல உரையை மாற்றி எழுதுகிறது</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>மொழிபெயர்ப்பை உருவாக்குகிறது</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>தேர்ந்தெடுத்த உரையைப் பெறுகிறது…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>உரையை அறிகிறது</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>உரையை அறிகிறது…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>மூல ஆப்ஸில் தேர்ந்தெடுத்த உரையைப் படிக்கிறது…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>தேர்ந்தெடுத்த உரையைப் படிக்கிறது…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>தேர்வைப் படிக்கிறது</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>இந்த நிறுவலில் இலகுவான 1.25-பிட் மாடல் சேர்க்கப்படவில்லை, எனவே Q4 மாடலை மட்டுமே இயக்க முடியும்: அது பதிவிறக்கப்பட்டதும் அல்லது இறக்குமதி செய்யப்பட்டதும், சிஸ்டத்தின் llama-server (%@) அதை இயக்கும்.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>தேர்ந்தெடுத்த Hy-MT2 இலக்கு மொழியை இந்த ஆப்ஸ் இன்னும் வழங்கவில்லை.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>இந்த டெஸ்க்டாப் ஆப்ஸுக்கு உலகளாவிய குறுக்குவழிகளை வழங்காது. டெஸ்க்டாப்பின் விசைப்பலகை அமைப்புகளில், “திரையின் ஒரு பகுதியை மொழிபெயர்” செயலுக்கோ tolvi --translate-region கட்டளைக்கோ ஒரு குறுக்குவழியை ஒதுக்கவும்.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>இந்த டெஸ்க்டாப் ஆப்ஸுக்கு உலகளாவிய குறுக்குவழிகளை வழங்காது. டெஸ்க்டாப்பின் விசைப்பலகை அமைப்புகளில், “தேர்ந்தெடுத்த உரையை மொழிபெயர்” செயலுக்கோ tolvi --translate-selection கட்டளைக்கோ ஒரு குறுக்குவழியை ஒதுக்கவும்.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>இந்த டெஸ்க்டாப் ஆப்ஸைத் திரைப்பிடிப்பு எடுக்க அனுமதிக்காது, எனவே திரைப் பகுதியை மொழிபெயர்க்க முடியாது.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>படிப்பதற்கு மூல ஆப்ஸ் எதுவும் இல்லை. அந்த ஆப்ஸுக்குத் திரும்பிச் சென்று, உரையைத் தேர்ந்தெடுத்து, பிறகு பேனலின் அறிவிப்புப் பகுதியில் உள்ள Tolvi ஐகானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>எந்த உரையும் அறியப்படவில்லை.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>தேர்ந்தெடுத்த உரை எதுவும் படிக்கப்படவில்லை. இந்த டெஸ்க்டாப் தானியங்கு நகலெடுப்பை அனுமதிக்காது: அணுகல்தன்மையை ஆதரிக்கும் ஆப்ஸில் உரையைத் தேர்ந்தெடுக்கவும், அல்லது அதை நகலெடுத்து முதன்மைச் சாளரத்தில் மொழிபெயர்க்கவும்.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>தேர்ந்தெடுத்த உரை எதுவும் படிக்கப்படவில்லை. அந்த ஆப்ஸ் தனது தேர்வை வெளிப்படுத்தாமல் இருக்கலாம் அல்லது தானியங்கு நகலெடுப்புக்குப் பதிலளிக்காமல் இருக்கலாம். உரையை மீண்டும் தேர்ந்தெடுத்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>பிரெஞ்சு</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>போலிஷ்</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>பெர்ஷியன்</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>தெலுங்கு</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>தமிழ்</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>தாய்</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>வெளிர்</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>மாற்றி எழுதுதல் தற்போது சீனம், ஆங்கிலம் ஆகியவற்றை மட்டுமே ஆதரிக்கிறது. முழுமையான வாக்கியங்களை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>மாற்றி எழுதிய உரை</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>மாற்றி எழுதும் நடை</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>மாற்றி எழுது (சோதனைநிலை)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>அடர்</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · உள்ளூர் மாடல்</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan மாடல்</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan மாடல் நிறுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan மாடல் தொடங்கப்பட்டது</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan மாடல் தயாராக இல்லை</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan மாடல் இயங்கவில்லை</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan மாடல் இயங்குகிறது</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>பதிப்பு</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>பதிப்பு &amp; புதுப்பிப்புகள்</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>நிலை</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>இடைமுக மொழி</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>உள்நுழைவின்போது தொடங்கு</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>இலக்கு மொழி</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>இலக்கு மொழி மாற்றப்பட்டது.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ஆஃப்லைன் டெஸ்க்டாப் மொழிபெயர்ப்பு.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>இப்போதே நிறுவு</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>சிஸ்டத்தின் ஒப்புதலுக்காகக் காத்திருக்கிறது. உள்நுழைவு உருப்படிகளில் இந்த ஆப்ஸை அனுமதிக்கவும்.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>மொழிபெயர்ப்புக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>சீனம் (எளிதாக்கப்பட்டது)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>சீனம் (பாரம்பரியம்)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>முடிவு பொருளை மாற்றியிருக்கக்கூடும் என்பதால் தடுக்கப்பட்டது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>பர்மீஸ்</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>குறியீடாக்கம் தோல்வியடைந்தது: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>குறியீடாக்கம் தோல்வியடைந்தது: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>இந்த மொழிக்கான உரை அறிதல் தரவு இல்லை. Debian தொகுப்பு %@ஐ நிறுவவும்.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>மொழிபெயர்</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>மொழிபெயர்ப்பு முடிந்தது.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>திரையின் ஒரு பகுதியை மொழிபெயர்…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>மொழிபெயர்ப்புப் பொறி</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>மொழிபெயர்ப்புச் சாளரத்தை எப்போதும் மேலே வை</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>மொழிபெயர்ப்பு அமைப்புகள் மாறியுள்ளன. தற்போதைய அமைப்புகளுடன் மீண்டும் மொழிபெயர்க்கவும்.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>தேர்ந்தெடுத்த உரையை மொழிபெயர்</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>தேர்வை மொழிபெயர்</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>புதுப்பிப்புகளைத் தானாகப் பதிவிறக்கி நிறுவு</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>புதுப்பிப்புகளைத் தானாகச் சரிபார்</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>தானாகக் கண்டறி</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>தானியங்கு கண்டறிதல்</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>ஆங்கிலம்</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>சிஸ்டம் ஆஃப்லைன் மொழிபெயர்ப்பு (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>சிஸ்டம் ஆஃப்லைன் மொழிபெயர்ப்பு (Apertium) · மொழி இணைகள் சிஸ்டம் தொகுப்புகளாக நிறுவப்படுகின்றன</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>சிஸ்டம் பொறியின் மொழிகள் என்பவை இந்தக் கணினியில் நிறுவப்பட்டுள்ள Apertium மொழி இணைகள் ஆகும். Hunyuan-இன் தரத்தை உங்கள் சொந்த உரைகளில் சோதித்துப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>சிஸ்டம் மொழிபெயர்ப்பு (Apertium) இந்த மொழி இணையை ஆதரிக்கவில்லை, அல்லது மூல மொழியும் இலக்கு மொழியும் ஒன்றே. மொழி அமைப்புகளைச் சரிசெய்யவும்.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>டச்சு</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ஃபிலிபினோ</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>போர்ச்சுகீஸ்</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>ஸ்பானிஷ்</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>அமைப்புகள்…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>அறிதல் ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>அறியப்பட்ட உரையில் பிழைகள் இருக்கலாம். அதைச் சரிபார்த்து, பின் “மொழிபெயர்” என்பதைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>கண்டறிதல் சோதனைகள்</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>இந்த மொழிக்கு மொழிபெயர்</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>மொழிபெயர்ப்பு</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>மொழிபெயர்ப்பு இங்கே தோன்றும்</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>முதலில் Hy-MT2 Q4 மாடலைப் பதிவிறக்கி, பிறகு மொழிபெயர்க்கத் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ஆப்ஸில் உரையைத் தேர்ந்தெடுத்து, பிறகு பேனலின் அறிவிப்புப் பகுதியில் உள்ள Tolvi ஐகானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>மூல உரையை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>உரையை உள்ளிட்டு, குறைந்தது ஒருமுறையாவது இயக்கவும்.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>படித்தல் ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>படிக்கும்போது மூல ஆப்ஸ் அல்லது கிளிப்போர்டு மாறியதால், படித்தல் நிறுத்தப்பட்டது. அந்த ஆப்ஸுக்குத் திரும்பிச் சென்று உரையை மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>தேர்வைப் படித்த பிறகு தானாக மொழிபெயர்</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>வியட்நாமீஸ்</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>சிஸ்டம்</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>இந்தப் பதிப்பைத் தவிர்</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>மென்பொருள் புதுப்பிப்பு</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>அணுகல்தன்மை</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>உள்ளீடு</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>இயக்கம் தோல்வியடைந்தது: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>இயக்கம் தோல்வியடைந்தது: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi-இலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>தேர்ந்தெடுத்த உரை</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>தேர்வு படிக்கப்பட்டது. தொடங்க “மொழிபெயர்” என்பதைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>தேர்வு மொழிபெயர்ப்பு</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>தேர்வு மொழிபெயர்ப்புக் குறுக்குவழி</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>புதிய பதிப்பைப் பயன்படுத்த Tolvi-ஐ மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>மீண்டும் சரிபார்</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>அனுமதியை மீண்டும் சரிபார்</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>தேர்வை மீண்டும் படி</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>வேறு பகுதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>அரபிக்</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>தனியுரிமைக் கொள்கை</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>அணுகல்தன்மை அனுமதி தேவை. “அணுகல்தன்மை அமைப்புகளைத் திற” என்பதைக் கிளிக் செய்து, Tolvi-க்கு உதவித் தொழில்நுட்பங்களை இயக்கி, பிறகு அந்த ஆப்ஸுக்குத் திரும்பிச் சென்று உரையை மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>கொரியன்</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>முதல் முறை பயன்படுத்தப் பதிவிறக்கம் தேவை. அதன் பிறகு ஆஃப்லைனில் மொழிபெயர்க்கலாம். சோதனையில் மாடல் சுமார் 2.5 GB நினைவகத்தைப் பயன்படுத்தியது; உண்மையான பயன்பாடு மாறுபடலாம்.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>மராத்தி</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>மலாய்</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>கெமெர்</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>இயல்பாக முடக்கப்பட்டுள்ளது. இயக்கினால், செயலிழப்பு வகை, ஆப்ஸ் மற்றும் Linux பதிப்புகள், CPU கட்டமைப்பு, ஆப்ஸின் குறியீட்டு ஸ்டாக் இருப்பிடங்கள் ஆகியவை மட்டுமே அனுப்பப்படும்.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>இயல்புப் பொறி</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ஆப்ஸில் உரையைத் தேர்ந்தெடுத்து, பிறகு %@ ஐ அழுத்தவும்.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ஆப்ஸில் உரையைத் தேர்ந்தெடுத்து, பிறகு முதன்மைச் சாளரத்தின் “மொழிபெயர்” மெனுவில் “தேர்ந்தெடுத்த உரையை மொழிபெயர்” என்பதைத் தேர்வுசெய்யவும்.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>மற்றொரு Tolvi இந்த மாதிரியைப் பதிவிறக்குகிறது.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>பதிவிறக்கம் தடைபட்டது: நீண்ட நேரம் தரவு எதுவும் வரவில்லை. பதிவிறக்கிய பகுதி வைக்கப்பட்டுள்ளது; தொடரலாம்.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>பதிவிறக்கம் தடைபட்டது. பதிவிறக்கிய பகுதி வைக்கப்பட்டுள்ளது; தொடரலாம்.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>பதிவிறக்கம் இடைநிறுத்தப்பட்டது. பதிவிறக்கிய பகுதி வைக்கப்பட்டுள்ளது; தொடரலாம்.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>பதிவிறக்கத்தைத் தொடர் (%@ பதிவிறக்கப்பட்டது)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>பதிவிறக்கிய பகுதியை நீக்கு</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/வி · 1 நிமிடத்திற்கும் குறைவாக உள்ளது</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/வி · சுமார் %lld நிமிடங்கள் உள்ளன</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>மாற்றி எழுத இங்கே இயங்கக்கூடிய உள்ளூர் மாதிரி தேவை: முதலில் Hy-MT2 Q4 மாதிரியைப் பதிவிறக்கவும் அல்லது இறக்குமதி செய்யவும்.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>மாற்றி எழுத இங்கே இயங்கக்கூடிய உள்ளூர் மாதிரி தேவை: இந்த நிறுவலில் உள்ளூர் இயக்கச்சூழல் இல்லை, கணினியின் llama-server (%@) கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>டெஸ்க்டாப் (அல்லது வேறு செயலி) ஏற்கெனவே Ctrl+Alt+T ஐப் பயன்படுத்துகிறது; பல டெஸ்க்டாப்கள் இதனால் முனையத்தைத் திறக்கின்றன. அதற்குப் பதிலாக Ctrl+Alt+ஸ்பேஸ் ஐத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>டெஸ்க்டாப் (அல்லது வேறு செயலி) ஏற்கெனவே Ctrl+Alt+ஸ்பேஸ் ஐப் பயன்படுத்துகிறது. அதற்குப் பதிலாக Ctrl+Alt+T ஐத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>சிஸ்டம் ஆஃப்லைன் மொழிபெயர்ப்பு (Apertium) தேர்ந்தெடுத்த மொழிகளை ஆதரிக்காது. உள்ளூர் மாதிரியால் மொழிபெயர்க்க Hy-MT2 Q4 மாதிரியைப் பதிவிறக்கவும்:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>சிஸ்டம் ஆஃப்லைன் மொழிபெயர்ப்பு (Apertium) தேர்ந்தெடுத்த மொழிகளை ஆதரிக்காது. உள்ளூர் மாதிரி Hy-MT2 Q4 இவற்றை மொழிபெயர்க்கும்:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>சிஸ்டம் ஆஃப்லைன் மொழிபெயர்ப்பு (Apertium) தேர்ந்தெடுத்த மொழிகளை ஆதரிக்காது. அது ஆதரிக்கும் மொழிகளைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>உள்ளூர் மாதிரியால் மொழிபெயர்</translation>
    </message>
</context>
</TS>
