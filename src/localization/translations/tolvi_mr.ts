<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · सिस्टम निवड</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · निवड आपोआप कॉपी केली (क्लिपबोर्ड अपडेट झाला)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f मि.से.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · सिस्टम निवड</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · निवड आपोआप कॉपी केली (क्लिपबोर्ड अपडेट झाला)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (या इंस्टॉलेशनमध्ये समाविष्ट नाही)</translation>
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
        <translation>1. तुमच्या डेस्कटॉप सेटिंग्जमधील ॲक्सेसिबिलिटी पेज उघडा.
2. सहायक तंत्रज्ञान सुरू करा, जेणेकरून Tolvi निवडलेला मजकूर वाचू शकेल.
3. तरीही Tolvi मजकूर वाचू शकत नसल्यास, साइन आउट करून पुन्हा साइन इन करा.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolvi चे दुसरे इंस्टन्स स्थानिक मॉडेल वापरत आहे. त्यातून बाहेर पडा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>स्थानिक मॉडेलचा पोर्ट तपासता येत नाही.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>स्थानिक रनटाइमसाठी क्रेडेन्शियल्स तयार करता येत नाहीत.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>स्थानिक रनटाइम लॉक उघडता येत नाही.</translation>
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
        <translation>JSON निर्यात केले.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>स्थानिक Hy-MT2 तयार नाही. सेटिंग्ज उघडा आणि स्थानिक मॉडेल सुरू करा.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>स्थानिक मॉडेल 120 सेकंदांत तयार झाले नाही.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>स्थानिक मॉडेल थांबले नाही. Tolvi मधून बाहेर पडा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>सुरू होत असताना स्थानिक मॉडेल बंद पडले. Tolvi च्या डेटा फोल्डरमधील hymt-server.log पाहा.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>अंगभूत रनटाइमची स्वाक्षरी पडताळणी अयशस्वी झाली. कृपया Tolvi पुन्हा इंस्टॉल करा.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>अंगभूत रनटाइमची पडताळणी अयशस्वी झाली. कृपया Tolvi पुन्हा इंस्टॉल करा.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>मुद्रितशोधन</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>निवडलेले मॉडेल गहाळ आहे किंवा त्याची चेकसम पडताळणी अयशस्वी झाली</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>हलके मॉडेल फक्त अंगभूत स्थानिक रनटाइमसह येते, जो या इंस्टॉलेशनमध्ये नाही. Q4 मॉडेल निवडा.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>स्थानिक मॉडेलचा पोर्ट वापरात आहे. दुसरी स्थानिक मॉडेल सेवा थांबवा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ डाउनलोड झाले असून त्याची पडताळणी झाली आहे.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ उपलब्ध आहे; तुमच्याकडे %@ आहे.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ ही उपलब्ध असलेली सर्वात नवीन आवृत्ती आहे.</translation>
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
        <translation>डाउनलोड रद्द केले. तुम्ही पुन्हा डाउनलोड करू शकता.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>मॉडेल डाउनलोड करा (1.13 GB)</translation>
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
        <translation>युक्रेनियन</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>उर्दू</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>भाषांची अदलाबदल करा</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>नंतर</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>मला नंतर आठवण करून द्या</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>रशियन</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>थांबवा</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi बद्दल</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>तयार झाल्यावर तुम्ही ते ऑफलाइन पडताळू शकता. पहिल्या वापरावेळी भाषा संसाधने डाउनलोड करावी लागू शकतात.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>सूची रिफ्रेश करा</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>अनामिक क्रॅश अहवाल (पर्यायी)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>हिंदी</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>इंडोनेशियन</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>मूळ वेट्स (जपून ठेवलेले)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>स्रोत ॲप</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>मजकुराचा आकार</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>स्रोत भाषा</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>स्रोत आणि लक्ष्य भाषा एकच आहेत. वेगळी लक्ष्य भाषा निवडा.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi ची नवीन आवृत्ती उपलब्ध आहे</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>डाउनलोड रद्द करा</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>गुजराती</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>उपलब्ध, वापरात नाही</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>सुरू करा</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>चित्र · ओळखीची भाषा: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>चित्र ओळखण्यासाठी खूप मोठे आहे.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>फाइल व्यवस्थापकात मॉडेल दाखवा</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>कोणत्याही ॲपमध्ये मजकूर निवडा आणि भाषांतर विंडो उघडण्यासाठी शॉर्टकट दाबा.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ब्राउझरमध्ये रिलीझ नोट्स पाहा</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>पुनर्लिखित मजकूर कॉपी करा</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>भाषांतर कॉपी करा</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>स्वरूप</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>बंगाली</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>अपडेट इंस्टॉल करा</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld मोजमापे पूर्ण झाली. प्रत्येक स्रोत मजकूर आणि त्याचे भाषांतर पाहण्यासाठी JSON निर्यात करा.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 वापरून प्रायोगिक पुनर्लेखन. अर्थ बदललेला नाही याची खात्री करा.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>पासवर्ड फील्डमधील मजकूर कधीही वाचला जात नाही.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>मॉडेल आयात करा…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON निर्यात करा</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>निर्यात अयशस्वी: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>निर्यात अयशस्वी: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF मॉडेल येथे ड्रॅग करून सोडा</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>परवानगी दिलेली नाही</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>तपासलेले नाही</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>स्क्रीनचा भाग · ओळखीची भाषा: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>स्क्रीन भाग भाषांतर शॉर्टकट</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>आयात केले, रनटाइम अद्याप ते वापरत नाही</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>स्थानिक मॉडेल सापडले. सुरू करताना त्याची पडताळणी केली जाते.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>परवानगी दिली</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>तुमच्याकडे नवीनतम आवृत्ती आहे</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>हिब्रू</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>मदत आणि गोपनीयता</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>कोणतेही अपडेट चॅनल कॉन्फिगर केलेले नाही; ही स्थानिक पातळीवर तयार केलेली आवृत्ती आहे.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>ॲक्सेसची परवानगी मिळेपर्यंत ही सूचना दिसत राहील; ती आपोआप पुन्हा तपासली जाते.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>इतर ॲप्समध्ये निवडलेल्या मजकुराचे भाषांतर करण्यासाठी ॲक्सेसिबिलिटी सुरू करा</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>इंजिनने रिकामे भाषांतर परत केले. कोणताही यशस्वी अहवाल तयार झाला नाही.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>वापरात</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>सध्याची भाषा उपलब्ध नाही</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 दिवसांपेक्षा जुने प्रलंबित अहवाल, ॲप पुढच्या वेळी अहवालांवर प्रक्रिया करेल तेव्हा टाकून दिले जातात. हे बंद केल्यास पाठवणे रद्द होते आणि प्रलंबित अहवाल हटवले जातात; आधीच पोहोचलेले अहवाल मागे घेता येत नाहीत. नेटवर्क सेवा IP पत्त्यांवर प्रक्रिया करते, पण ते अहवालांमध्ये किंवा ॲक्सेस लॉगमध्ये साठवत नाही.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>हा शॉर्टकट कदाचित दुसरे ॲप वापरत असेल (%ld). वेगळा शॉर्टकट निवडा.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>शॉर्टकट उपलब्ध नाही.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>इटालियन</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>ॲक्सेसिबिलिटी सेटिंग्ज उघडा</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>अहवाल पाठवणे बंद आहे, पण प्रलंबित स्थानिक अहवाल हटवता आले नाहीत. फाइल परवानग्या तपासा, त्यानंतर ॲप रीस्टार्ट करून पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>अहवालांमध्ये स्रोत मजकूर, भाषांतरे, निवडलेला मजकूर, क्लिपबोर्डमधील सामग्री, ईमेल पत्ते, डिव्हाइस ओळखकर्ते, वापरकर्तानावे किंवा फाइल पाथ कधीही समाविष्ट नसतात.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>भाषांतर करायच्या मजकुरावरून माउस ओढा · Enter: संपूर्ण स्क्रीन · Esc: रद्द करा</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>शॉर्टकट दाबा, नंतर स्क्रीनवरील मजकुरावरून माउस ओढा म्हणजे तो ओळखून त्याचे भाषांतर केले जाईल: चित्रांसाठी आणि निवडता न येणाऱ्या मजकुरासाठी.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>झेक</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>वर्तन आणि स्टार्टअप</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>क्रिया अयशस्वी झाली</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>मजकूर ओळखला. सुरू करण्यासाठी “भाषांतर करा” वर क्लिक करा.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>मजकूर ओळख इंजिन भाषेचा डेटा लोड करू शकले नाही. tesseract-ocr चे भाषा डेटा पॅकेज पुन्हा इंस्टॉल करा.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>मजकूर ओळखायला खूप वेळ लागला. लहान भाग निवडून पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>स्क्रीन कॅप्चर करता आली नाही.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>लॉगिन करताना सुरू होण्याचे सेटिंग बदलता आले नाही: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>लॉगिन करताना सुरू होण्याचे सेटिंग बदलता आले नाही: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>सेटिंग्ज जतन करता आल्या नाहीत: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>सेटिंग्ज जतन करता आल्या नाहीत: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>शॉर्टकटवर लक्ष ठेवता येत नाही (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>हे चित्र वाचता येत नाही.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>जपानी</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>मुख्य विंडो दाखवा</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>अपडेट अयशस्वी झाले</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>अपडेट डेस्कटॉपच्या सॉफ्टवेअर इंस्टॉलरकडे सोपवले आहे.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>इंस्टॉल करण्यासाठी तयार</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>अपडेट इंस्टॉल झाले</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>याच नावाचे मॉडेल आधीपासून अस्तित्वात आहे. ते दुसरीकडे हलवा आणि पुन्हा डाउनलोड करा.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>स्थानिक मॉडेल</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>स्थानिक इन्फरन्स सेवेने HTTP %ld परत केला. कोणताही यशस्वी अहवाल तयार झाला नाही.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>स्थानिक सेवा निवडलेल्या Hy-MT2 मॉडेलऐवजी वेगळे मॉडेल चालवत आहे. भाषांतर थांबवले.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>ऑफलाइन ओळख; चित्र कधीही या संगणकाबाहेर जात नाही</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>परवानग्या</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>मॉडेल फाइल्स दाखवा</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>पडताळणी अयशस्वी: ही मॉडेल फाइल मॉडेल फोल्डरमधून बाहेर हलवा, रिफ्रेश करा आणि पुन्हा डाउनलोड करा.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>डेस्कटॉपने सेट केलेला: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>डेस्कटॉपने स्क्रीनशॉट नाकारला. डेस्कटॉपच्या गोपनीयता सेटिंग्जमध्ये Tolvi ला स्क्रीनशॉट घेण्याची परवानगी द्या, नंतर पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>डेस्कटॉपने शॉर्टकट सेट केला नाही. तो पुन्हा निवडा, किंवा डेस्कटॉपच्या कीबोर्ड सेटिंग्जमध्ये सेट करा.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>अपडेट तपासा…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>तपासा</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>मॉडेल डाउनलोड अयशस्वी झाले. तुमचे नेटवर्क तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>मॉडेल डाउनलोड झाले आहे. तुम्ही भाषांतर सुरू करू शकता.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>मॉडेल फाइलचा आकार चुकीचा आहे. ती पुन्हा डाउनलोड करा.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>मॉडेल फाइलचा आकार सुमारे %@ आहे; ते चालवण्यासाठी याशिवाय मेमरी लागते. लॉगिन करताना ॲप सुरू झाल्याने मॉडेल सेवा सुरू होत नाही.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>मॉडेल अपडेटसाठी नवीन वेट्सची इन्फरन्स रनटाइमसह पडताळणी आवश्यक आहे; सध्या पडताळलेली %@ आवृत्ती वापरली जात आहे.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>मॉडेलने त्याचे आउटपुट सामान्यपणे पूर्ण केले नाही, कदाचित लांबीची मर्यादा गाठल्यामुळे. हे यशस्वी भाषांतर म्हणून नोंदवले गेले नाही.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>मॉडेल पडताळणी अयशस्वी झाली. ते पुन्हा डाउनलोड करा.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>मॉडेलने रिकामे भाषांतर परत केले. हे यशस्वी भाषांतर म्हणून नोंदवले गेले नाही.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>अपडेट डाउनलोड करत आहे…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>मॉडेल डाउनलोड करत आहे…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>स्रोत ॲपमधून मजकूर मिळवत आहे</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>भाषांतर इंजिन तयार करत आहे</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>भाषा संसाधने तयार करून चालवत आहे…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>अपडेट इंस्टॉल करत आहे…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>अपडेटची पडताळणी करत आहे…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>मॉडेलची पडताळणी करत आहे…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>अपडेट तपासत आहे…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>स्थानिक मॉडेल तपासून भाषांतर करत आहे…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>स्रोत मजकुराचे पुनर्लेखन करत आहे</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>भाषांतर तयार करत आहे</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>निवडलेला मजकूर मिळवत आहे…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>मजकूर ओळखत आहे</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>मजकूर ओळखत आहे…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>स्रोत ॲपमधील निवडलेला मजकूर वाचत आहे…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>निवडलेला मजकूर वाचत आहे…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>निवड वाचत आहे</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>या इंस्टॉलेशनमध्ये हलके 1.25-बिट मॉडेल समाविष्ट नाही, त्यामुळे फक्त Q4 मॉडेल चालू शकते: ते डाउनलोड किंवा आयात केल्यानंतर सिस्टमचा llama-server (%@) ते चालवतो.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>हे ॲप अद्याप निवडलेल्या Hy-MT2 लक्ष्य भाषेला सपोर्ट करत नाही.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>हा डेस्कटॉप ॲप्सना ग्लोबल शॉर्टकट उपलब्ध करून देत नाही. डेस्कटॉपच्या कीबोर्ड सेटिंग्जमध्ये “स्क्रीनच्या भागाचे भाषांतर करा” या क्रियेसाठी किंवा tolvi --translate-region या कमांडसाठी शॉर्टकट सेट करा.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>हा डेस्कटॉप ॲप्सना ग्लोबल शॉर्टकट उपलब्ध करून देत नाही. डेस्कटॉपच्या कीबोर्ड सेटिंग्जमध्ये “निवडलेल्या मजकुराचे भाषांतर करा” या क्रियेसाठी किंवा tolvi --translate-selection या कमांडसाठी शॉर्टकट सेट करा.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>हा डेस्कटॉप ॲप्सना स्क्रीनशॉट घेऊ देत नाही, त्यामुळे स्क्रीनच्या भागाचे भाषांतर करता येत नाही.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>वाचण्यासाठी कोणतेही स्रोत ॲप नाही. ॲपवर परत जा, मजकूर निवडा, त्यानंतर पॅनलच्या ट्रेमधील Tolvi आयकनवर क्लिक करा.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>कोणताही मजकूर ओळखला गेला नाही.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>कोणताही निवडलेला मजकूर वाचता आला नाही. हा डेस्कटॉप आपोआप कॉपी करण्याची परवानगी देत नाही: ॲक्सेसिबिलिटीला सपोर्ट करणाऱ्या ॲपमध्ये मजकूर निवडा, किंवा तो कॉपी करून मुख्य विंडोमध्ये त्याचे भाषांतर करा.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>कोणताही निवडलेला मजकूर वाचता आला नाही. ॲप कदाचित त्याची निवड उपलब्ध करून देत नसेल किंवा आपोआप कॉपी करण्याला प्रतिसाद देत नसेल. मजकूर पुन्हा निवडा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>फ्रेंच</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>फारसी</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>तेलुगू</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>तामिळ</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>थाई</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>फिकट</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>पुनर्लेखन सध्या चीनी आणि इंग्रजीला सपोर्ट करते. कृपया पूर्ण वाक्ये एंटर करा.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>पुनर्लिखित मजकूर</translation>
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
        <translation>गडद</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · स्थानिक मॉडेल</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan मॉडेल</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan मॉडेल थांबले</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan मॉडेल सुरू झाले</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan मॉडेल तयार नाही</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan मॉडेल चालू नाही</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan मॉडेल चालू आहे</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>आवृत्ती</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>आवृत्ती आणि अपडेट</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>स्थिती</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>इंटरफेसची भाषा</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>लॉगिन करताना सुरू करा</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>लक्ष्य भाषा</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>लक्ष्य भाषा बदलली.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ऑफलाइन डेस्कटॉप भाषांतर.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>आता इंस्टॉल करा</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>सिस्टमच्या मंजुरीची प्रतीक्षा करत आहे. लॉगिन आयटममध्ये या ॲपला परवानगी द्या.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>भाषांतराची प्रतीक्षा करत आहे</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>चीनी (सरलीकृत)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>चीनी (पारंपारिक)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>निकालामुळे अर्थ बदलला असू शकतो, म्हणून तो रोखण्यात आला. कृपया पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>बर्मी</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>एन्कोडिंग अयशस्वी: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>एन्कोडिंग अयशस्वी: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>या भाषेसाठी मजकूर ओळख डेटा उपलब्ध नाही. Debian पॅकेज %@ इंस्टॉल करा.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>भाषांतर करा</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>भाषांतर पूर्ण झाले.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>स्क्रीनच्या भागाचे भाषांतर करा…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>भाषांतर इंजिन</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>भाषांतर विंडो सर्वात वर ठेवा</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>भाषांतर सेटिंग्ज बदलल्या आहेत. सध्याच्या सेटिंग्जसह पुन्हा भाषांतर करा.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>निवडलेल्या मजकुराचे भाषांतर करा</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>निवडीचे भाषांतर करा</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>अपडेट आपोआप डाउनलोड आणि इंस्टॉल करा</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>अपडेट आपोआप तपासा</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>आपोआप ओळखा</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>आपोआप ओळख</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>इंग्रजी</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>सिस्टम ऑफलाइन भाषांतर (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>सिस्टम ऑफलाइन भाषांतर (Apertium) · भाषा जोड्या सिस्टम पॅकेज म्हणून इंस्टॉल केल्या जातात</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>सिस्टम इंजिनच्या भाषा म्हणजे या संगणकावर इंस्टॉल केलेल्या Apertium भाषा जोड्या. Hunyuan ची गुणवत्ता तुमच्या स्वतःच्या मजकुरावर तपासा.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>सिस्टम भाषांतर (Apertium) या भाषा जोडीला सपोर्ट करत नाही, किंवा स्रोत आणि लक्ष्य भाषा एकच आहेत. भाषा सेटिंग्ज बदला.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>फिलिपिनो</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>पोर्तुगीज</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>स्पॅनिश</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>सेटिंग्ज</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>सेटिंग्ज…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>ओळख रद्द केली.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>ओळखलेल्या मजकुरात चुका असू शकतात. तो तपासा, नंतर “भाषांतर करा” वर क्लिक करा.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>निदान</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>यामध्ये भाषांतर करा</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>भाषांतर</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>भाषांतर येथे दिसेल</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>आधी Hy-MT2 Q4 मॉडेल डाउनलोड करा, त्यानंतर भाषांतर सुरू करा.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ॲपमध्ये मजकूर निवडा, त्यानंतर पॅनलच्या ट्रेमधील Tolvi आयकनवर क्लिक करा.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>कृपया काही स्रोत मजकूर एंटर करा.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>काही मजकूर एंटर करा आणि किमान एकदा चालवा.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>वाचणे रद्द केले.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>वाचत असताना स्रोत ॲप किंवा क्लिपबोर्ड बदलला, म्हणून वाचणे थांबवले. ॲपवर परत जा आणि मजकूर पुन्हा निवडा.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>निवड वाचल्यानंतर आपोआप भाषांतर करा</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>व्हिएतनामी</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>ही आवृत्ती वगळा</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>सॉफ्टवेअर अपडेट</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>ॲक्सेसिबिलिटी</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>इनपुट</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>चालवणे अयशस्वी: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>चालवणे अयशस्वी: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi मधून बाहेर पडा</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>निवडलेला मजकूर</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>निवड वाचली. सुरू करण्यासाठी “भाषांतर करा” वर क्लिक करा.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>निवड भाषांतर</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>निवड भाषांतर शॉर्टकट</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>नवीन आवृत्ती वापरण्यासाठी Tolvi रीस्टार्ट करा.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>पुन्हा तपासा</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>परवानगी पुन्हा तपासा</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>निवड पुन्हा वाचा</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>दुसरा भाग निवडा</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>गोपनीयता धोरण</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>ॲक्सेसिबिलिटीची परवानगी आवश्यक आहे. “ॲक्सेसिबिलिटी सेटिंग्ज उघडा” वर क्लिक करा, Tolvi साठी सहायक तंत्रज्ञान सुरू करा, त्यानंतर ॲपवर परत जा आणि मजकूर पुन्हा निवडा.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>कोरियन</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>पहिल्या वापरासाठी डाउनलोड आवश्यक आहे. त्यानंतर तुम्ही ऑफलाइन भाषांतर करू शकता. चाचणीमध्ये मॉडेलने सुमारे 2.5 GB मेमरी वापरली; प्रत्यक्ष वापर वेगळा असू शकतो.</translation>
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
        <translation>ख्मेर</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>डीफॉल्टनुसार बंद. सुरू असताना फक्त क्रॅशचा प्रकार, ॲप आणि Linux च्या आवृत्त्या, CPU आर्किटेक्चर आणि ॲपच्या कोड स्टॅकमधील स्थाने पाठवली जातात.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>डीफॉल्ट इंजिन</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ॲपमध्ये मजकूर निवडा, त्यानंतर %@ दाबा.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ॲपमध्ये मजकूर निवडा, त्यानंतर मुख्य विंडोच्या “भाषांतर करा” मेनूमधून “निवडलेल्या मजकुराचे भाषांतर करा” निवडा.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>दुसरे Tolvi हे मॉडेल डाउनलोड करत आहे.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड खंडित झाले: बराच वेळ कनेक्शनवर डेटा आला नाही. डाउनलोड झालेला भाग ठेवला आहे; तुम्ही पुढे सुरू ठेवू शकता.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड खंडित झाले. डाउनलोड झालेला भाग ठेवला आहे; तुम्ही पुढे सुरू ठेवू शकता.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>डाउनलोड थांबवले. डाउनलोड झालेला भाग ठेवला आहे; तुम्ही पुढे सुरू ठेवू शकता.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>डाउनलोड सुरू ठेवा (%@ डाउनलोड झाले)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>डाउनलोड झालेला भाग हटवा</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/से · 1 मिनिटापेक्षा कमी बाकी</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/से · सुमारे %lld मिनिटे बाकी</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>पुनर्लेखनासाठी चालू शकणारे स्थानिक मॉडेल हवे: आधी Hy-MT2 Q4 मॉडेल डाउनलोड किंवा आयात करा.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>पुनर्लेखनासाठी चालू शकणारे स्थानिक मॉडेल हवे: या इंस्टॉलेशनमध्ये स्थानिक रनटाइम नाही, आणि सिस्टमचा llama-server (%@) सापडला नाही.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>डेस्कटॉप (किंवा दुसरे ॲप) आधीच Ctrl+Alt+T वापरत आहे; अनेक डेस्कटॉप याने टर्मिनल उघडतात. त्याऐवजी Ctrl+Alt+स्पेस निवडा.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>डेस्कटॉप (किंवा दुसरे ॲप) आधीच Ctrl+Alt+स्पेस वापरत आहे. त्याऐवजी Ctrl+Alt+T निवडा.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>सिस्टम ऑफलाइन भाषांतर (Apertium) निवडलेल्या भाषांना समर्थन देत नाही. स्थानिक मॉडेलने भाषांतर करण्यासाठी Hy-MT2 Q4 मॉडेल डाउनलोड करा:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>सिस्टम ऑफलाइन भाषांतर (Apertium) निवडलेल्या भाषांना समर्थन देत नाही. स्थानिक मॉडेल Hy-MT2 Q4 त्यांचे भाषांतर करू शकते:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>सिस्टम ऑफलाइन भाषांतर (Apertium) निवडलेल्या भाषांना समर्थन देत नाही. ते समर्थन देते अशा भाषा निवडा:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>स्थानिक मॉडेलने भाषांतर करा</translation>
    </message>
</context>
</TS>
