<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · सिस्टम चयन</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · चयन अपने-आप कॉपी किया गया (क्लिपबोर्ड अपडेट हुआ)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f मि.से.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · सिस्टम चयन</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · चयन अपने-आप कॉपी किया गया (क्लिपबोर्ड अपडेट हुआ)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (इस इंस्टॉलेशन में शामिल नहीं)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld से.</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld पॉइंट</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. अपनी डेस्कटॉप सेटिंग्स में सुलभता पेज खोलें।
2. सहायक तकनीकें चालू करें, ताकि Tolvi चयनित टेक्स्ट पढ़ सके।
3. यदि Tolvi फिर भी टेक्स्ट नहीं पढ़ पाता, तो साइन आउट करके फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolvi का एक अन्य इंस्टेंस स्थानीय मॉडल का उपयोग कर रहा है। उससे बाहर निकलें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>स्थानीय मॉडल पोर्ट की जाँच नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>स्थानीय रनटाइम क्रेडेंशियल जनरेट नहीं किए जा सकते।</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>स्थानीय रनटाइम लॉक नहीं खोला जा सकता।</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>अनौपचारिक</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>औपचारिक</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON निर्यात किया गया।</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>स्थानीय Hy-MT2 तैयार नहीं है। सेटिंग्स खोलें और स्थानीय मॉडल शुरू करें।</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>स्थानीय मॉडल 120 सेकंड के भीतर तैयार नहीं हुआ।</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>स्थानीय मॉडल नहीं रुका। Tolvi से बाहर निकलें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>स्टार्टअप के दौरान स्थानीय मॉडल बंद हो गया। Tolvi के डेटा फ़ोल्डर में hymt-server.log देखें।</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>अंतर्निहित रनटाइम का हस्ताक्षर सत्यापन विफल रहा। कृपया Tolvi को फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>अंतर्निहित रनटाइम का सत्यापन विफल रहा। कृपया Tolvi को फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>प्रूफ़रीडिंग</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>चयनित मॉडल मौजूद नहीं है या उसका चेकसम सत्यापन विफल रहा</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>हल्का मॉडल केवल अंतर्निहित स्थानीय रनटाइम के साथ आता है, जो इस इंस्टॉलेशन में नहीं है। Q4 मॉडल चुनें।</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>स्थानीय मॉडल पोर्ट उपयोग में है। दूसरी स्थानीय मॉडल सेवा रोकें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ डाउनलोड और सत्यापित हो गया है।</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ उपलब्ध है; आपके पास %@ है।</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ उपलब्ध सबसे नया संस्करण है।</translation>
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
        <translation>Ctrl+Alt+स्पेस</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>डाउनलोड रद्द किया गया। आप फिर से डाउनलोड कर सकते हैं।</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>मॉडल डाउनलोड करें (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>यूक्रेनियाई</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>उर्दू</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>भाषाओं की अदला-बदली करें</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>मुझे बाद में याद दिलाएँ</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi के बारे में</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>तैयार होने के बाद आप इसे ऑफ़लाइन सत्यापित कर सकते हैं। पहली बार उपयोग करने पर भाषा संसाधन डाउनलोड करने पड़ सकते हैं।</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>सूची रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>अनाम क्रैश रिपोर्ट (वैकल्पिक)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>इंडोनेशियाई</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>मूल भार (सुरक्षित रखे गए)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>स्रोत ऐप</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>टेक्स्ट का आकार</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>स्रोत भाषा</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>स्रोत और लक्ष्य भाषा एक ही हैं। कोई दूसरी लक्ष्य भाषा चुनें।</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi का नया संस्करण उपलब्ध है</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>डाउनलोड रद्द करें</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>गुजराती</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>उपलब्ध, उपयोग में नहीं</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>चित्र · पहचान की भाषा: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>चित्र पहचानने के लिए बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>मॉडल फ़ाइल प्रबंधक में दिखाएँ</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>किसी भी ऐप में टेक्स्ट चुनें और अनुवाद विंडो खोलने के लिए शॉर्टकट दबाएँ।</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ब्राउज़र में रिलीज़ नोट्स देखें</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>पुनर्लिखित टेक्स्ट कॉपी करें</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>अनुवाद कॉपी करें</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>बंगाली</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld माप पूरे हुए। हर स्रोत टेक्स्ट और उसका अनुवाद देखने के लिए JSON निर्यात करें।</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 के साथ प्रायोगिक पुनर्लेखन। जाँच लें कि अर्थ नहीं बदला है।</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>पासवर्ड फ़ील्ड का टेक्स्ट कभी नहीं पढ़ा जाता।</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>मॉडल आयात करें…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON निर्यात करें</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>निर्यात विफल: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>निर्यात विफल: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF मॉडल यहाँ खींचकर छोड़ें</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>अनुमति नहीं दी गई</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>जाँच नहीं की गई</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>स्क्रीन का हिस्सा · पहचान की भाषा: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>स्क्रीन हिस्सा अनुवाद शॉर्टकट</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>आयात किया गया, रनटाइम अभी इसका उपयोग नहीं करता</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>स्थानीय मॉडल मिला। शुरू करते समय इसका सत्यापन किया जाता है।</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>अनुमति दी गई</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>आपके पास नवीनतम संस्करण है</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>हिब्रू</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>सहायता और गोपनीयता</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>कोई अपडेट चैनल कॉन्फ़िगर नहीं है; यह स्थानीय रूप से बनाया गया संस्करण है।</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>यह सूचना तब तक दिखती रहेगी, जब तक पहुँच की अनुमति नहीं दी जाती; इसकी जाँच अपने-आप फिर से की जाती है।</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>अन्य ऐप में चुने गए टेक्स्ट का अनुवाद करने के लिए सुलभता चालू करें</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>इंजन ने खाली अनुवाद लौटाया। कोई सफल रिपोर्ट नहीं बनी।</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>उपयोग में</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>मौजूदा भाषा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 दिन से पुरानी लंबित रिपोर्टें अगली बार ऐप द्वारा रिपोर्टें प्रोसेस किए जाने पर हटा दी जाती हैं। इसे बंद करने पर भेजना रद्द हो जाता है और लंबित रिपोर्टें हटा दी जाती हैं; जो रिपोर्टें पहले ही भेजी जा चुकी हैं, उन्हें वापस नहीं लिया जा सकता। नेटवर्क सेवा IP पते प्रोसेस करती है, लेकिन उन्हें रिपोर्टों या एक्सेस लॉग में संग्रहीत नहीं करती।</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>हो सकता है कि यह शॉर्टकट किसी अन्य ऐप ने ले रखा हो (%ld)। कोई दूसरा शॉर्टकट चुनें।</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>शॉर्टकट उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>सुलभता सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>रिपोर्ट भेजना बंद है, लेकिन लंबित स्थानीय रिपोर्टें हटाई नहीं जा सकीं। फ़ाइल अनुमतियाँ जाँचें, फिर ऐप को पुनः आरंभ करके दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>रिपोर्टों में कभी भी स्रोत टेक्स्ट, अनुवाद, चयनित टेक्स्ट, क्लिपबोर्ड की सामग्री, ईमेल पते, डिवाइस पहचानकर्ता, उपयोगकर्ता नाम या फ़ाइल पथ शामिल नहीं होते।</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>अनुवाद के लिए टेक्स्ट पर माउस खींचें · Enter: पूरी स्क्रीन · Esc: रद्द करें</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>शॉर्टकट दबाएँ, फिर स्क्रीन पर टेक्स्ट के ऊपर माउस खींचें ताकि उसे पहचानकर उसका अनुवाद किया जा सके: चित्रों और ऐसे टेक्स्ट के लिए जिसे चुना नहीं जा सकता।</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>व्यवहार और स्टार्टअप</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>कार्रवाई विफल रही</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>टेक्स्ट पहचान लिया गया। शुरू करने के लिए “अनुवाद करें” पर क्लिक करें।</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>टेक्स्ट पहचान इंजन भाषा डेटा लोड नहीं कर सका। tesseract-ocr के भाषा डेटा पैकेज फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>टेक्स्ट पहचानने में बहुत समय लगा। कोई छोटा हिस्सा चुनकर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>स्क्रीन कैप्चर नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>लॉगिन पर शुरू होने की सेटिंग नहीं बदली जा सकी: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>लॉगिन पर शुरू होने की सेटिंग नहीं बदली जा सकी: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकीं: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकीं: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>शॉर्टकट की निगरानी नहीं की जा सकती (%ld)।</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>यह चित्र पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>मुख्य विंडो दिखाएँ</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>अपडेट विफल रहा</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>अपडेट डेस्कटॉप के सॉफ़्टवेयर इंस्टॉलर को सौंप दिया गया है।</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>इंस्टॉल करने के लिए तैयार</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>अपडेट इंस्टॉल हो गया</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>इसी नाम का एक मॉडल पहले से मौजूद है। उसे कहीं और ले जाएँ और फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>स्थानीय मॉडल</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>स्थानीय इन्फ़रेंस सेवा ने HTTP %ld लौटाया। कोई सफल रिपोर्ट नहीं बनी।</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>स्थानीय सेवा चयनित Hy-MT2 मॉडल से अलग मॉडल चला रही है। अनुवाद रोक दिया गया।</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>ऑफ़लाइन पहचान; चित्र कभी इस कंप्यूटर से बाहर नहीं जाता</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>मॉडल फ़ाइलें दिखाएँ</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>सत्यापन विफल: इस मॉडल फ़ाइल को मॉडल फ़ोल्डर से बाहर ले जाएँ, सूची रीफ़्रेश करें और फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>डेस्कटॉप द्वारा सेट: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>डेस्कटॉप ने स्क्रीनशॉट अस्वीकार कर दिया। डेस्कटॉप की गोपनीयता सेटिंग्स में Tolvi को स्क्रीनशॉट लेने की अनुमति दें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>डेस्कटॉप ने शॉर्टकट सेट नहीं किया। उसे फिर से चुनें, या डेस्कटॉप की कीबोर्ड सेटिंग्स में सेट करें।</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>अपडेट के लिए जाँचें…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>मॉडल डाउनलोड विफल रहा। अपना नेटवर्क जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>मॉडल डाउनलोड हो गया है। अब आप अनुवाद शुरू कर सकते हैं।</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>मॉडल फ़ाइल का आकार गलत है। इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>मॉडल फ़ाइल लगभग %@ की है; इसे चलाने के लिए अलग से मेमोरी चाहिए। लॉगिन पर ऐप शुरू होने से मॉडल सेवा शुरू नहीं होती।</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>मॉडल अपडेट के लिए नए भार का इन्फ़रेंस रनटाइम के साथ सत्यापन आवश्यक है; फ़िलहाल सत्यापित %@ संस्करण का उपयोग किया जा रहा है।</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>मॉडल ने अपना आउटपुट सामान्य रूप से पूरा नहीं किया, संभवतः लंबाई सीमा तक पहुँचने के कारण। इसे सफल अनुवाद के रूप में दर्ज नहीं किया गया।</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>मॉडल सत्यापन विफल रहा। इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>मॉडल ने खाली अनुवाद लौटाया। इसे सफल अनुवाद के रूप में दर्ज नहीं किया गया।</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>अपडेट डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>मॉडल डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>स्रोत ऐप से टेक्स्ट लिया जा रहा है</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>अनुवाद इंजन तैयार किया जा रहा है</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>भाषा संसाधन तैयार करके चलाया जा रहा है…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>अपडेट इंस्टॉल हो रहा है…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>अपडेट सत्यापित किया जा रहा है…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>मॉडल सत्यापित किया जा रहा है…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>अपडेट की जाँच की जा रही है…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>स्थानीय मॉडल की जाँच और अनुवाद किया जा रहा है…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>स्रोत टेक्स्ट का पुनर्लेखन किया जा रहा है</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>अनुवाद तैयार किया जा रहा है</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>चयनित टेक्स्ट लिया जा रहा है…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>टेक्स्ट पहचाना जा रहा है</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>टेक्स्ट पहचाना जा रहा है…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>स्रोत ऐप का चयनित टेक्स्ट पढ़ा जा रहा है…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>चयनित टेक्स्ट पढ़ा जा रहा है…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>चयन पढ़ा जा रहा है</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>इस इंस्टॉलेशन में हल्का 1.25-बिट मॉडल शामिल नहीं है, इसलिए केवल Q4 मॉडल चल सकता है: उसे डाउनलोड या आयात करने के बाद सिस्टम का llama-server (%@) उसे चलाता है।</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>यह ऐप अभी चयनित Hy-MT2 लक्ष्य भाषा का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>यह डेस्कटॉप ऐप को ग्लोबल शॉर्टकट उपलब्ध नहीं कराता। डेस्कटॉप की कीबोर्ड सेटिंग्स में “स्क्रीन के किसी हिस्से का अनुवाद करें” क्रिया या कमांड tolvi --translate-region के लिए शॉर्टकट सेट करें।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>यह डेस्कटॉप ऐप को ग्लोबल शॉर्टकट उपलब्ध नहीं कराता। डेस्कटॉप की कीबोर्ड सेटिंग्स में “चयनित टेक्स्ट का अनुवाद करें” क्रिया या कमांड tolvi --translate-selection के लिए शॉर्टकट सेट करें।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>यह डेस्कटॉप ऐप को स्क्रीनशॉट लेने नहीं देता, इसलिए स्क्रीन के किसी हिस्से का अनुवाद नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>पढ़ने के लिए कोई स्रोत ऐप नहीं है। ऐप पर वापस जाएँ, टेक्स्ट चुनें, फिर पैनल की ट्रे में Tolvi आइकन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>कोई टेक्स्ट नहीं पहचाना गया।</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>कोई चयनित टेक्स्ट नहीं पढ़ा गया। यह डेस्कटॉप अपने-आप कॉपी करने की अनुमति नहीं देता: सुलभता का समर्थन करने वाले किसी ऐप में टेक्स्ट चुनें, या उसे कॉपी करके मुख्य विंडो में उसका अनुवाद करें।</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>कोई चयनित टेक्स्ट नहीं पढ़ा गया। हो सकता है कि ऐप अपना चयन उपलब्ध न कराता हो या अपने-आप कॉपी करने पर प्रतिक्रिया न देता हो। टेक्स्ट फिर से चुनें और दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>फ़ारसी</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>तेलुगू</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>तमिल</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>थाई</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>पुनर्लेखन फ़िलहाल चीनी और अंग्रेज़ी का समर्थन करता है। कृपया पूरे वाक्य दर्ज करें।</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>पुनर्लिखित टेक्स्ट</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>पुनर्लेखन शैली</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>पुनर्लेखन (प्रायोगिक)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · स्थानीय मॉडल</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan मॉडल</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan मॉडल रुक गया</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan मॉडल शुरू हो गया</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan मॉडल तैयार नहीं है</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan मॉडल नहीं चल रहा है</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan मॉडल चल रहा है</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>संस्करण और अपडेट</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>इंटरफ़ेस की भाषा</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>लॉगिन पर शुरू करें</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>लक्ष्य भाषा</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>लक्ष्य भाषा बदल दी गई।</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ऑफ़लाइन डेस्कटॉप अनुवाद।</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>अभी इंस्टॉल करें</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>सिस्टम की स्वीकृति की प्रतीक्षा है। लॉगिन आइटम में इस ऐप को अनुमति दें।</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>अनुवाद की प्रतीक्षा है</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>चीनी (सरलीकृत)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>चीनी (पारंपरिक)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>परिणाम से अर्थ बदल गया हो सकता है, इसलिए उसे रोक दिया गया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>बर्मी</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>एन्कोडिंग विफल: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>एन्कोडिंग विफल: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>इस भाषा के लिए टेक्स्ट पहचान डेटा मौजूद नहीं है। Debian पैकेज %@ इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>अनुवाद करें</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>अनुवाद पूरा हुआ।</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>स्क्रीन के किसी हिस्से का अनुवाद करें…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>अनुवाद इंजन</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>अनुवाद विंडो को सबसे ऊपर रखें</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>अनुवाद सेटिंग्स बदल गई हैं। मौजूदा सेटिंग्स के साथ फिर से अनुवाद करें।</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>चयनित टेक्स्ट का अनुवाद करें</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>चयन का अनुवाद करें</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>अपडेट अपने-आप डाउनलोड और इंस्टॉल करें</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>अपडेट की अपने-आप जाँच करें</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>अपने-आप पहचानें</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>स्वतः पहचान</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>सिस्टम ऑफ़लाइन अनुवाद (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>सिस्टम ऑफ़लाइन अनुवाद (Apertium) · भाषा युग्म सिस्टम पैकेज के रूप में इंस्टॉल होते हैं</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>सिस्टम इंजन की भाषाएँ वे Apertium भाषा युग्म हैं जो इस कंप्यूटर पर इंस्टॉल हैं। Hunyuan की गुणवत्ता अपने टेक्स्ट पर जाँचें।</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>सिस्टम अनुवाद (Apertium) इस भाषा युग्म का समर्थन नहीं करता, या स्रोत और लक्ष्य भाषा एक ही हैं। भाषा सेटिंग्स बदलें।</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>फ़िलिपीनो</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>पहचान रद्द की गई।</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>पहचाने गए टेक्स्ट में गलतियाँ हो सकती हैं। उसे जाँचें, फिर “अनुवाद करें” पर क्लिक करें।</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>निदान</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>इसमें अनुवाद करें</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>अनुवाद यहाँ दिखाई देगा</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>पहले Hy-MT2 Q4 मॉडल डाउनलोड करें, फिर अनुवाद शुरू करें।</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ऐप में टेक्स्ट चुनें, फिर पैनल की ट्रे में Tolvi आइकन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>कृपया कुछ स्रोत टेक्स्ट दर्ज करें।</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>कुछ टेक्स्ट दर्ज करें और कम से कम एक बार चलाएँ।</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>पढ़ना रद्द किया गया।</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>पढ़ते समय स्रोत ऐप या क्लिपबोर्ड बदल गया, इसलिए पढ़ना रोक दिया गया। ऐप पर वापस जाएँ और टेक्स्ट फिर से चुनें।</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>चयन पढ़ने के बाद अपने-आप अनुवाद करें</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>वियतनामी</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>यह संस्करण छोड़ें</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>सुलभता</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>इनपुट</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>चलाना विफल: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>चलाना विफल: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi से बाहर निकलें</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>चयनित टेक्स्ट</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>चयन पढ़ लिया गया। शुरू करने के लिए “अनुवाद करें” पर क्लिक करें।</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>चयन अनुवाद</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>चयन अनुवाद शॉर्टकट</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>नया संस्करण उपयोग करने के लिए Tolvi को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>अनुमति फिर से जाँचें</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>चयन फिर से पढ़ें</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>दूसरा हिस्सा चुनें</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>सुलभता की अनुमति आवश्यक है। “सुलभता सेटिंग्स खोलें” पर क्लिक करें, Tolvi के लिए सहायक तकनीकें चालू करें, फिर ऐप पर वापस जाएँ और टेक्स्ट फिर से चुनें।</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>पहली बार उपयोग के लिए डाउनलोड आवश्यक है। इसके बाद आप ऑफ़लाइन अनुवाद कर सकते हैं। परीक्षण में मॉडल ने लगभग 2.5 GB मेमोरी का उपयोग किया; वास्तविक उपयोग अलग हो सकता है।</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>मराठी</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>मलय</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>खमेर</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>डिफ़ॉल्ट रूप से बंद। चालू होने पर केवल क्रैश का प्रकार, ऐप और Linux के संस्करण, CPU आर्किटेक्चर और ऐप के कोड स्टैक के स्थान भेजे जाते हैं।</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>डिफ़ॉल्ट इंजन</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ऐप में टेक्स्ट चुनें, फिर %@ दबाएँ।</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ऐप में टेक्स्ट चुनें, फिर मुख्य विंडो के “अनुवाद करें” मेनू से “चयनित टेक्स्ट का अनुवाद करें” चुनें।</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi का एक और इंस्टेंस यह मॉडल डाउनलोड कर रहा है।</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड रुक गया: काफ़ी देर तक कनेक्शन पर कोई डेटा नहीं आया। डाउनलोड हुआ हिस्सा रखा गया है; आप जारी रख सकते हैं।</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड बाधित हुआ। डाउनलोड हुआ हिस्सा रखा गया है; आप जारी रख सकते हैं।</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड रोका गया। डाउनलोड हुआ हिस्सा रखा गया है; आप जारी रख सकते हैं।</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>डाउनलोड जारी रखें (%@ डाउनलोड हुआ)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>डाउनलोड हुआ हिस्सा हटाएँ</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/से · 1 मिनट से कम बाकी</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/से · लगभग %lld मिनट बाकी</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>पुनर्लेखन के लिए चल सकने वाला स्थानीय मॉडल चाहिए: पहले Hy-MT2 Q4 मॉडल डाउनलोड या आयात करें।</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>पुनर्लेखन के लिए चल सकने वाला स्थानीय मॉडल चाहिए: इस इंस्टॉलेशन में कोई स्थानीय रनटाइम नहीं है, और सिस्टम का llama-server (%@) नहीं मिला।</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>डेस्कटॉप (या कोई अन्य ऐप) पहले से Ctrl+Alt+T का उपयोग कर रहा है; कई डेस्कटॉप इससे टर्मिनल खोलते हैं। इसके बजाय Ctrl+Alt+स्पेस चुनें।</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>डेस्कटॉप (या कोई अन्य ऐप) पहले से Ctrl+Alt+स्पेस का उपयोग कर रहा है। इसके बजाय Ctrl+Alt+T चुनें।</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>सिस्टम ऑफ़लाइन अनुवाद (Apertium) चुनी गई भाषाओं का समर्थन नहीं करता। स्थानीय मॉडल से अनुवाद के लिए Hy-MT2 Q4 मॉडल डाउनलोड करें:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>सिस्टम ऑफ़लाइन अनुवाद (Apertium) चुनी गई भाषाओं का समर्थन नहीं करता। स्थानीय मॉडल Hy-MT2 Q4 इनका अनुवाद कर सकता है:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>सिस्टम ऑफ़लाइन अनुवाद (Apertium) चुनी गई भाषाओं का समर्थन नहीं करता। ऐसी भाषाएँ चुनें जिनका यह समर्थन करता है:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>स्थानीय मॉडल से अनुवाद करें</translation>
    </message>
</context>
</TS>
