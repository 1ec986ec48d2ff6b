<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · సిస్టమ్ ఎంపిక</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · ఎంపిక స్వయంచాలకంగా కాపీ చేయబడింది (క్లిప్‌బోర్డ్ నవీకరించబడింది)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f మి.సె.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · సిస్టమ్ ఎంపిక</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · ఎంపిక స్వయంచాలకంగా కాపీ చేయబడింది (క్లిప్‌బోర్డ్ నవీకరించబడింది)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (ఈ ఇన్‌స్టాలేషన్‌లో చేర్చబడలేదు)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld సె.</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld పాయింట్లు</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. మీ డెస్క్‌టాప్ సెట్టింగ్‌లలో యాక్సెసిబిలిటీ పేజీని తెరవండి.
2. ఎంచుకున్న వచనాన్ని Tolvi చదవగలిగేలా సహాయక సాంకేతికతలను ఆన్ చేయండి.
3. అయినా Tolvi వచనాన్ని చదవలేకపోతే, సైన్ అవుట్ చేసి మళ్లీ సైన్ ఇన్ చేయండి.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>మరో Tolvi ఇన్‌స్టాన్స్ స్థానిక మోడల్‌ను ఉపయోగిస్తోంది. దాని నుండి నిష్క్రమించి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>స్థానిక మోడల్ పోర్ట్‌ను తనిఖీ చేయడం సాధ్యం కాలేదు.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>స్థానిక రన్‌టైమ్ ఆధారాలను రూపొందించడం సాధ్యం కాలేదు.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>స్థానిక రన్‌టైమ్ లాక్‌ను తెరవడం సాధ్యం కాలేదు.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>సాధారణ శైలి</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>అధికారిక శైలి</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON ఎగుమతి చేయబడింది.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>స్థానిక Hy-MT2 సిద్ధంగా లేదు. సెట్టింగ్‌లను తెరిచి స్థానిక మోడల్‌ను ప్రారంభించండి.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>స్థానిక మోడల్ 120 సెకన్లలోపు సిద్ధం కాలేదు.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>స్థానిక మోడల్ ఆగలేదు. Tolvi నుండి నిష్క్రమించి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>ప్రారంభ సమయంలో స్థానిక మోడల్ నిష్క్రమించింది. Tolvi డేటా ఫోల్డర్‌లోని hymt-server.log చూడండి.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>ప్యాకేజ్ చేయబడిన రన్‌టైమ్ సంతకం ధృవీకరణ విఫలమైంది. దయచేసి Tolviని మళ్లీ ఇన్‌స్టాల్ చేయండి.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>ప్యాకేజ్ చేయబడిన రన్‌టైమ్ ధృవీకరణ విఫలమైంది. దయచేసి Tolviని మళ్లీ ఇన్‌స్టాల్ చేయండి.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>దోషాల దిద్దుబాటు</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>ఎంచుకున్న మోడల్ లేదు లేదా చెక్‌సమ్ ధృవీకరణలో విఫలమైంది</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>తేలికపాటి మోడల్ ప్యాకేజ్ చేయబడిన స్థానిక రన్‌టైమ్‌తో మాత్రమే వస్తుంది, అది ఈ ఇన్‌స్టాలేషన్‌లో లేదు. Q4 మోడల్‌ను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>స్థానిక మోడల్ పోర్ట్ ఉపయోగంలో ఉంది. ఇతర స్థానిక మోడల్ సేవను ఆపివేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ డౌన్‌లోడ్ చేయబడింది, ధృవీకరించబడింది.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ అందుబాటులో ఉంది; మీ వద్ద %@ ఉంది.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>అందుబాటులో ఉన్న వాటిలో Tolvi %@ సరికొత్త వెర్షన్.</translation>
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
        <translation>Ctrl+Alt+స్పేస్</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>డౌన్‌లోడ్ రద్దు చేయబడింది. మీరు మళ్లీ డౌన్‌లోడ్ చేయవచ్చు.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>మోడల్‌ను డౌన్‌లోడ్ చేయి (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>చైనీస్</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>థీమ్</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>ఉక్రెయినియన్</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>ఉర్దూ</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>భాషలను పరస్పరం మార్చు</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>తర్వాత</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>తర్వాత గుర్తు చేయి</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>రష్యన్</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>ఆపివేయి</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi గురించి</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ఆఫ్</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>సిద్ధమైన తర్వాత, మీరు దీన్ని ఆఫ్‌లైన్‌లో ధృవీకరించవచ్చు. మొదటిసారి ఉపయోగించేటప్పుడు భాషా వనరులను డౌన్‌లోడ్ చేయాల్సి రావచ్చు.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>జాబితాను రిఫ్రెష్ చేయి</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>అనామక క్రాష్ నివేదికలు (ఐచ్ఛికం)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>హిందీ</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>ఇండోనేషియన్</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>అసలు వెయిట్‌లు (అలాగే ఉంచబడ్డాయి)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>మూల యాప్</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>మూలం</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>వచన పరిమాణం</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>మూల భాష</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>మూల భాష, లక్ష్య భాష ఒకటే. వేరే లక్ష్య భాషను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi కొత్త వెర్షన్ అందుబాటులో ఉంది</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>డౌన్‌లోడ్‌ను రద్దు చేయి</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>గుజరాతీ</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>అందుబాటులో ఉంది, ఉపయోగంలో లేదు</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>ప్రారంభించు</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>చిత్రం · గుర్తింపు భాష: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>గుర్తించడానికి చిత్రం చాలా పెద్దది.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>టర్కిష్</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>మోడల్‌లను ఫైల్ మేనేజర్‌లో చూపు</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>ఏదైనా యాప్‌లో వచనాన్ని ఎంచుకుని, అనువాద విండోను తెరవడానికి షార్ట్‌కట్‌ను నొక్కండి.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>విడుదల గమనికలను బ్రౌజర్‌లో చూడండి</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>తిరిగి రాసిన వచనాన్ని కాపీ చేయి</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>అనువాదాన్ని కాపీ చేయి</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>రూపురేఖలు</translation>
    </message>
    <message>
        <source>好</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>బెంగాలీ</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>అప్‌డేట్‌ను ఇన్‌స్టాల్ చేయి</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld కొలతలు పూర్తయ్యాయి. ప్రతి మూల వచనాన్ని, దాని అనువాదాన్ని చూడటానికి JSONను ఎగుమతి చేయండి.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2తో ప్రయోగాత్మకంగా తిరిగి రాయడం. అర్థం మారలేదని నిర్ధారించుకోండి.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>పాస్‌వర్డ్ ఫీల్డ్‌లలోని వచనం ఎప్పుడూ చదవబడదు.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>మోడల్‌ను దిగుమతి చేయి…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSONను ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ఎగుమతి విఫలమైంది: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>ఎగుమతి విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF మోడల్‌లను ఇక్కడ వదలండి</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>అనుమతి ఇవ్వబడలేదు</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>తనిఖీ చేయబడలేదు</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>స్క్రీన్ భాగం · గుర్తింపు భాష: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>స్క్రీన్ భాగం అనువాద షార్ట్‌కట్</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>దిగుమతి చేయబడింది, రన్‌టైమ్ ఇంకా ఉపయోగించడం లేదు</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>స్థానిక మోడల్ కనుగొనబడింది. ప్రారంభించినప్పుడు ఇది ధృవీకరించబడుతుంది.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>అనుమతి ఇవ్వబడింది</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>మీరు తాజా వెర్షన్‌ను ఉపయోగిస్తున్నారు</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>హిబ్రూ</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>సహాయం &amp; గోప్యత</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>అప్‌డేట్ ఛానెల్ ఏదీ కాన్ఫిగర్ చేయబడలేదు; ఇది స్థానికంగా బిల్డ్ చేసిన వెర్షన్.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>యాక్సెస్ మంజూరు చేసే వరకు ఈ నోటీసు అలాగే ఉంటుంది; ఇది స్వయంచాలకంగా మళ్లీ తనిఖీ చేయబడుతుంది.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>ఇతర యాప్‌లలో ఎంచుకున్న వచనాన్ని అనువదించడానికి యాక్సెసిబిలిటీని ఆన్ చేయండి</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>ఇంజిన్ ఖాళీ అనువాదాన్ని అందించింది. విజయవంతమైన నివేదిక ఏదీ రూపొందించబడలేదు.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>ఉపయోగంలో ఉంది</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>ప్రస్తుత భాష అందుబాటులో లేదు</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 రోజుల కంటే పాతవైన పెండింగ్ నివేదికలు, యాప్ తదుపరిసారి నివేదికలను ప్రాసెస్ చేసినప్పుడు విస్మరించబడతాయి. దీన్ని ఆఫ్ చేస్తే పంపడం రద్దవుతుంది, పెండింగ్ నివేదికలు తొలగించబడతాయి; ఇప్పటికే పంపిన నివేదికలను వెనక్కి తీసుకోలేరు. నెట్‌వర్క్ సేవ IP చిరునామాలను ప్రాసెస్ చేస్తుంది, కానీ వాటిని నివేదికలలో గానీ యాక్సెస్ లాగ్‌లలో గానీ నిల్వ చేయదు.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>జర్మన్</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ఈ షార్ట్‌కట్‌ను మరో యాప్ ఉపయోగిస్తూ ఉండవచ్చు (%ld). వేరొకదాన్ని ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>షార్ట్‌కట్ అందుబాటులో లేదు.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ఇటాలియన్</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>యాక్సెసిబిలిటీ సెట్టింగ్‌లను తెరువు</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>నివేదికలను పంపడం ఆఫ్ చేయబడింది, కానీ పెండింగ్‌లో ఉన్న స్థానిక నివేదికలను తొలగించడం సాధ్యం కాలేదు. ఫైల్ అనుమతులను తనిఖీ చేసి, ఆపై యాప్‌ను పునఃప్రారంభించి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>నివేదికలలో మూల వచనం, అనువాదాలు, ఎంచుకున్న వచనం, క్లిప్‌బోర్డ్ కంటెంట్, ఇమెయిల్ చిరునామాలు, పరికర ఐడెంటిఫైయర్‌లు, వినియోగదారు పేర్లు లేదా ఫైల్ పాత్‌లు ఎప్పుడూ ఉండవు.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>అనువదించాల్సిన వచనంపై లాగండి · Enter: మొత్తం స్క్రీన్ · Esc: రద్దు</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>షార్ట్‌కట్‌ను నొక్కి, ఆపై స్క్రీన్‌పై ఉన్న వచనంపై మౌస్‌ను లాగండి; అది గుర్తించబడి అనువదించబడుతుంది: చిత్రాలకు, ఎంచుకోలేని వచనానికి.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>చెక్</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>ప్రవర్తన &amp; ప్రారంభం</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>చర్య విఫలమైంది</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>వచనం గుర్తించబడింది. ప్రారంభించడానికి “అనువదించు”ని క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>వచన గుర్తింపు ఇంజిన్ భాషా డేటాను లోడ్ చేయలేకపోయింది. tesseract-ocr భాషా డేటా ప్యాకేజీలను మళ్లీ ఇన్‌స్టాల్ చేయండి.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>వచన గుర్తింపుకు చాలా సమయం పట్టింది. చిన్న భాగాన్ని ఎంచుకుని మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>స్క్రీన్‌ను క్యాప్చర్ చేయలేకపోయాము.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>లాగిన్‌లో ప్రారంభించే సెట్టింగ్‌ను మార్చడం సాధ్యం కాలేదు: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>లాగిన్‌లో ప్రారంభించే సెట్టింగ్‌ను మార్చడం సాధ్యం కాలేదు: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>సెట్టింగ్‌లను సేవ్ చేయడం సాధ్యం కాలేదు: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>సెట్టింగ్‌లను సేవ్ చేయడం సాధ్యం కాలేదు: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>షార్ట్‌కట్‌ను గుర్తించడం సాధ్యం కావడం లేదు (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>ఈ చిత్రాన్ని చదవలేము.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>జపనీస్</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>ప్రధాన విండోను చూపు</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>అప్‌డేట్ విఫలమైంది</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>అప్‌డేట్ డెస్క్‌టాప్ సాఫ్ట్‌వేర్ ఇన్‌స్టాలర్‌కు అప్పగించబడింది.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>ఇన్‌స్టాల్ చేయడానికి సిద్ధంగా ఉంది</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>అప్‌డేట్ ఇన్‌స్టాల్ చేయబడింది</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>అదే పేరుతో ఒక మోడల్ ఇప్పటికే ఉంది. దాన్ని వేరే చోటికి తరలించి మళ్లీ డౌన్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>స్థానిక మోడల్‌లు</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>స్థానిక ఇన్‌ఫరెన్స్ సేవ HTTP %ld అందించింది. విజయవంతమైన నివేదిక ఏదీ రూపొందించబడలేదు.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>ఎంచుకున్న Hy-MT2 మోడల్ కాకుండా వేరే మోడల్‌ను స్థానిక సేవ అమలు చేస్తోంది. అనువాదం ఆపివేయబడింది.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>ఆఫ్‌లైన్ గుర్తింపు; చిత్రం ఎప్పుడూ ఈ కంప్యూటర్‌ను వదిలి వెళ్లదు</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>అనుమతులు</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>మోడల్ ఫైల్‌లను చూపు</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>ధృవీకరణ విఫలమైంది: ఈ మోడల్ ఫైల్‌ను మోడల్‌ల ఫోల్డర్ నుండి బయటకు తరలించి, రిఫ్రెష్ చేసి, మళ్లీ డౌన్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>డెస్క్‌టాప్ కేటాయించినది: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>డెస్క్‌టాప్ స్క్రీన్‌షాట్‌ను తిరస్కరించింది. డెస్క్‌టాప్ గోప్యతా సెట్టింగ్‌లలో Tolvi స్క్రీన్‌షాట్‌లు తీయడానికి అనుమతించి, మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>డెస్క్‌టాప్ షార్ట్‌కట్‌ను కేటాయించలేదు. దాన్ని మళ్లీ ఎంచుకోండి, లేదా డెస్క్‌టాప్ కీబోర్డ్ సెట్టింగ్‌లలో కేటాయించండి.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>అప్‌డేట్‌ల కోసం తనిఖీ చేయి…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>తనిఖీ చేయి</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>మోడల్ డౌన్‌లోడ్ విఫలమైంది. మీ నెట్‌వర్క్‌ను తనిఖీ చేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>మోడల్ డౌన్‌లోడ్ అయింది. మీరు అనువదించడం ప్రారంభించవచ్చు.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>మోడల్ ఫైల్ పరిమాణం సరిగ్గా లేదు. దాన్ని మళ్లీ డౌన్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>మోడల్ ఫైల్ సుమారు %@; దాన్ని అమలు చేయడానికి కావలసిన మెమరీ దీనికి అదనం. లాగిన్‌లో యాప్‌ను ప్రారంభించినా మోడల్ సేవ ప్రారంభం కాదు.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>మోడల్ అప్‌డేట్‌లకు కొత్త వెయిట్‌లను ఇన్‌ఫరెన్స్ రన్‌టైమ్‌తో ధృవీకరించడం అవసరం; ప్రస్తుతానికి ధృవీకరించబడిన %@ వెర్షన్ ఉపయోగించబడుతోంది.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>మోడల్ తన అవుట్‌పుట్‌ను సాధారణంగా పూర్తి చేయలేదు, బహుశా నిడివి పరిమితి వద్ద ఆగిపోయి ఉండవచ్చు. విజయవంతమైన అనువాదంగా నమోదు చేయబడలేదు.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>మోడల్ ధృవీకరణ విఫలమైంది. దాన్ని మళ్లీ డౌన్‌లోడ్ చేయండి.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>మోడల్ ఖాళీ అనువాదాన్ని అందించింది. విజయవంతమైన అనువాదంగా నమోదు చేయబడలేదు.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>అప్‌డేట్‌ను డౌన్‌లోడ్ చేస్తోంది…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>మోడల్‌ను డౌన్‌లోడ్ చేస్తోంది…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>మూల యాప్ నుండి వచనాన్ని పొందుతోంది</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>అనువాద ఇంజిన్‌ను సిద్ధం చేస్తోంది</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>భాషా వనరులను సిద్ధం చేసి అమలు చేస్తోంది…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>అప్‌డేట్‌ను ఇన్‌స్టాల్ చేస్తోంది…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>అప్‌డేట్‌ను ధృవీకరిస్తోంది…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>మోడల్‌ను ధృవీకరిస్తోంది…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>అప్‌డేట్‌ల కోసం తనిఖీ చేస్తోంది…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>స్థానిక మోడల్‌ను తనిఖీ చేసి అనువదిస్తోంది…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>మూల వచనాన్ని తిరిగి రాస్తోంది</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>అనువాదాన్ని రూపొందిస్తోంది</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>ఎంచుకున్న వచనాన్ని పొందుతోంది…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>వచనాన్ని గుర్తిస్తోంది</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>వచనాన్ని గుర్తిస్తోంది…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>మూల యాప్‌లో ఎంచుకున్న వచనాన్ని చదువుతోంది…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>ఎంచుకున్న వచనాన్ని చదువుతోంది…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>ఎంపికను చదువుతోంది</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>ఈ ఇన్‌స్టాలేషన్‌లో తేలికపాటి 1.25-బిట్ మోడల్ చేర్చబడలేదు, కాబట్టి Q4 మోడల్ మాత్రమే అమలు కాగలదు: అది డౌన్‌లోడ్ లేదా దిగుమతి అయిన తర్వాత, సిస్టమ్‌లోని llama-server (%@) దాన్ని అమలు చేస్తుంది.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>ఎంచుకున్న Hy-MT2 లక్ష్య భాషను ఈ యాప్ ఇంకా అందించడం లేదు.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>ఈ డెస్క్‌టాప్ యాప్‌లకు గ్లోబల్ షార్ట్‌కట్‌లను అందించదు. డెస్క్‌టాప్ కీబోర్డ్ సెట్టింగ్‌లలో, “స్క్రీన్‌లోని ఒక భాగాన్ని అనువదించు” చర్యకు లేదా tolvi --translate-region ఆదేశానికి షార్ట్‌కట్‌ను కేటాయించండి.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>ఈ డెస్క్‌టాప్ యాప్‌లకు గ్లోబల్ షార్ట్‌కట్‌లను అందించదు. డెస్క్‌టాప్ కీబోర్డ్ సెట్టింగ్‌లలో, “ఎంచుకున్న వచనాన్ని అనువదించు” చర్యకు లేదా tolvi --translate-selection ఆదేశానికి షార్ట్‌కట్‌ను కేటాయించండి.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>ఈ డెస్క్‌టాప్ యాప్‌లను స్క్రీన్‌షాట్‌లు తీయనివ్వదు, కాబట్టి స్క్రీన్ భాగాన్ని అనువదించలేము.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>చదవడానికి మూల యాప్ ఏదీ లేదు. ఆ యాప్‌కు తిరిగి వెళ్లి, వచనాన్ని ఎంచుకుని, ఆపై ప్యానెల్ ట్రేలోని Tolvi చిహ్నాన్ని క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>ఏ వచనమూ గుర్తించబడలేదు.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>ఎంచుకున్న వచనం ఏదీ చదవబడలేదు. ఈ డెస్క్‌టాప్ స్వయంచాలక కాపీని అనుమతించదు: యాక్సెసిబిలిటీకి మద్దతు ఉన్న యాప్‌లో వచనాన్ని ఎంచుకోండి, లేదా దాన్ని కాపీ చేసి ప్రధాన విండోలో అనువదించండి.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>ఎంచుకున్న వచనం ఏదీ చదవబడలేదు. ఆ యాప్ తన ఎంపికను అందుబాటులో ఉంచకపోవచ్చు లేదా స్వయంచాలక కాపీకి స్పందించకపోవచ్చు. వచనాన్ని మళ్లీ ఎంచుకుని మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ఫ్రెంచ్</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>పోలిష్</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>పర్షియన్</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>తెలుగు</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>తమిళం</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>థాయ్</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>లేత</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>ప్రస్తుతానికి తిరిగి రాయడం చైనీస్, ఇంగ్లీష్‌లకు మాత్రమే మద్దతు ఇస్తుంది. దయచేసి పూర్తి వాక్యాలను నమోదు చేయండి.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>తిరిగి రాసిన వచనం</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>తిరిగి రాసే శైలి</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>తిరిగి రాయి (ప్రయోగాత్మకం)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ముదురు</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · స్థానిక మోడల్</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan మోడల్</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan మోడల్ ఆపివేయబడింది</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan మోడల్ ప్రారంభించబడింది</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan మోడల్ సిద్ధంగా లేదు</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan మోడల్ అమలులో లేదు</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan మోడల్ అమలులో ఉంది</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>వెర్షన్</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>వెర్షన్ &amp; అప్‌డేట్‌లు</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>స్థితి</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>ఇంటర్‌ఫేస్ భాష</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>లాగిన్‌లో ప్రారంభించు</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>లక్ష్య భాష</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>లక్ష్య భాష మార్చబడింది.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ఆఫ్‌లైన్ డెస్క్‌టాప్ అనువాదం.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>ఇప్పుడే ఇన్‌స్టాల్ చేయి</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>సిస్టమ్ ఆమోదం కోసం వేచి ఉంది. లాగిన్ ఐటెమ్‌లలో ఈ యాప్‌ను అనుమతించండి.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>అనువాదం కోసం వేచి ఉంది</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>చైనీస్ (సరళీకృతం)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>చైనీస్ (సాంప్రదాయకం)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ఫలితం అర్థాన్ని మార్చి ఉండవచ్చు, కాబట్టి అది నిరోధించబడింది. దయచేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>బర్మీస్</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>ఎన్‌కోడింగ్ విఫలమైంది: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>ఎన్‌కోడింగ్ విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>ఈ భాష కోసం వచన గుర్తింపు డేటా లేదు. Debian ప్యాకేజీ %@ను ఇన్‌స్టాల్ చేయండి.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>అనువదించు</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>అనువాదం పూర్తయింది.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>స్క్రీన్‌లోని ఒక భాగాన్ని అనువదించు…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>అనువాద ఇంజిన్</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>అనువాద విండోను ఎల్లప్పుడూ పైన ఉంచు</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>అనువాద సెట్టింగ్‌లు మారాయి. ప్రస్తుత సెట్టింగ్‌లతో మళ్లీ అనువదించండి.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>ఎంచుకున్న వచనాన్ని అనువదించు</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>ఎంపికను అనువదించు</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>అప్‌డేట్‌లను స్వయంచాలకంగా డౌన్‌లోడ్ చేసి ఇన్‌స్టాల్ చేయి</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>అప్‌డేట్‌ల కోసం స్వయంచాలకంగా తనిఖీ చేయి</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>స్వయంచాలకంగా గుర్తించు</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>స్వయంచాలక గుర్తింపు</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>ఇంగ్లీష్</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>సిస్టమ్ ఆఫ్‌లైన్ అనువాదం (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>సిస్టమ్ ఆఫ్‌లైన్ అనువాదం (Apertium) · భాషా జతలు సిస్టమ్ ప్యాకేజీలుగా ఇన్‌స్టాల్ చేయబడతాయి</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>సిస్టమ్ ఇంజిన్ భాషలు అంటే ఈ కంప్యూటర్‌లో ఇన్‌స్టాల్ చేసిన Apertium భాషా జతలు. Hunyuan నాణ్యతను మీ సొంత వచనాలపై పరీక్షించండి.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>సిస్టమ్ అనువాదం (Apertium) ఈ భాషా జతకు మద్దతు ఇవ్వదు, లేదా మూల భాష, లక్ష్య భాష ఒకటే. భాషా సెట్టింగ్‌లను సర్దుబాటు చేయండి.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>డచ్</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ఫిలిపినో</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>పోర్చుగీస్</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>స్పానిష్</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>సెట్టింగ్‌లు</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>సెట్టింగ్‌లు…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>గుర్తింపు రద్దు చేయబడింది.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>గుర్తించిన వచనంలో తప్పులు ఉండవచ్చు. దాన్ని తనిఖీ చేసి, ఆపై “అనువదించు”ని క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>డయాగ్నస్టిక్స్</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>ఈ భాషలోకి అనువదించు</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>అనువాదం</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>అనువాదం ఇక్కడ కనిపిస్తుంది</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>ముందుగా Hy-MT2 Q4 మోడల్‌ను డౌన్‌లోడ్ చేసి, ఆపై అనువదించడం ప్రారంభించండి.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>యాప్‌లో వచనాన్ని ఎంచుకుని, ఆపై ప్యానెల్ ట్రేలోని Tolvi చిహ్నాన్ని క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>దయచేసి కొంత మూల వచనాన్ని నమోదు చేయండి.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>కొంత వచనాన్ని నమోదు చేసి, కనీసం ఒక్కసారైనా అమలు చేయండి.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>చదవడం రద్దు చేయబడింది.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>చదువుతున్నప్పుడు మూల యాప్ లేదా క్లిప్‌బోర్డ్ మారింది, కాబట్టి చదవడం ఆపివేయబడింది. ఆ యాప్‌కు తిరిగి వెళ్లి వచనాన్ని మళ్లీ ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>ఎంపికను చదివిన తర్వాత స్వయంచాలకంగా అనువదించు</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>వియత్నామీస్</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>సిస్టమ్</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>ఈ వెర్షన్‌ను దాటవేయి</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>సాఫ్ట్‌వేర్ అప్‌డేట్</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>యాక్సెసిబిలిటీ</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ఇన్‌పుట్</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>అమలు విఫలమైంది: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>అమలు విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi నుండి నిష్క్రమించు</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>ఎంచుకున్న వచనం</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>ఎంపిక చదవబడింది. ప్రారంభించడానికి “అనువదించు”ని క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>ఎంపిక అనువాదం</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>ఎంపిక అనువాద షార్ట్‌కట్</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>కొత్త వెర్షన్‌ను ఉపయోగించడానికి Tolviని పునఃప్రారంభించండి.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>మళ్లీ తనిఖీ చేయి</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>అనుమతిని మళ్లీ తనిఖీ చేయి</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>ఎంపికను మళ్లీ చదువు</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>మరో భాగాన్ని ఎంచుకోండి</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>అరబిక్</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>గోప్యతా విధానం</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>యాక్సెసిబిలిటీ అనుమతి అవసరం. “యాక్సెసిబిలిటీ సెట్టింగ్‌లను తెరువు”ని క్లిక్ చేసి, Tolvi కోసం సహాయక సాంకేతికతలను ఆన్ చేసి, ఆపై ఆ యాప్‌కు తిరిగి వెళ్లి వచనాన్ని మళ్లీ ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>కొరియన్</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>మొదటిసారి ఉపయోగించడానికి డౌన్‌లోడ్ అవసరం. ఆ తర్వాత మీరు ఆఫ్‌లైన్‌లో అనువదించవచ్చు. పరీక్షలో మోడల్ సుమారు 2.5 GB మెమరీని ఉపయోగించింది; వాస్తవ వినియోగం మారవచ్చు.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>మరాఠీ</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>మలయ్</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>ఖ్మేర్</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>డిఫాల్ట్‌గా ఆఫ్‌లో ఉంటుంది. ఆన్ చేసినప్పుడు, క్రాష్ రకం, యాప్ మరియు Linux వెర్షన్‌లు, CPU ఆర్కిటెక్చర్, యాప్ కోడ్ స్టాక్ స్థానాలు మాత్రమే పంపబడతాయి.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>డిఫాల్ట్ ఇంజిన్</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>యాప్‌లో వచనాన్ని ఎంచుకుని, ఆపై %@ నొక్కండి.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>యాప్‌లో వచనాన్ని ఎంచుకుని, ఆపై ప్రధాన విండోలోని “అనువదించు” మెనూ నుండి “ఎంచుకున్న వచనాన్ని అనువదించు” ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>మరో Tolvi ఈ మోడల్‌ను డౌన్‌లోడ్ చేస్తోంది.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>డౌన్‌లోడ్ ఆగిపోయింది: చాలాసేపు కనెక్షన్ ద్వారా డేటా రాలేదు. డౌన్‌లోడ్ అయిన భాగం ఉంచబడింది; మీరు కొనసాగించవచ్చు.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>డౌన్‌లోడ్ అంతరాయం కలిగింది. డౌన్‌లోడ్ అయిన భాగం ఉంచబడింది; మీరు కొనసాగించవచ్చు.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>డౌన్‌లోడ్ నిలిపివేయబడింది. డౌన్‌లోడ్ అయిన భాగం ఉంచబడింది; మీరు కొనసాగించవచ్చు.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>డౌన్‌లోడ్ కొనసాగించు (%@ డౌన్‌లోడ్ అయింది)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>డౌన్‌లోడ్ అయిన భాగాన్ని తొలగించు</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/సె · 1 నిమిషం కంటే తక్కువ మిగిలింది</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/సె · సుమారు %lld నిమిషాలు మిగిలాయి</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>తిరిగి రాయడానికి ఇక్కడ నడవగల స్థానిక మోడల్ కావాలి: ముందుగా Hy-MT2 Q4 మోడల్‌ను డౌన్‌లోడ్ లేదా దిగుమతి చేయండి.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>తిరిగి రాయడానికి ఇక్కడ నడవగల స్థానిక మోడల్ కావాలి: ఈ ఇన్‌స్టాలేషన్‌లో స్థానిక రన్‌టైమ్ లేదు, సిస్టమ్ llama-server (%@) కూడా కనుగొనబడలేదు.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>డెస్క్‌టాప్ (లేదా మరో యాప్) ఇప్పటికే Ctrl+Alt+Tను ఉపయోగిస్తోంది; చాలా డెస్క్‌టాప్‌లు దీనితో టెర్మినల్ తెరుస్తాయి. బదులుగా Ctrl+Alt+స్పేస్ను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>డెస్క్‌టాప్ (లేదా మరో యాప్) ఇప్పటికే Ctrl+Alt+స్పేస్ను ఉపయోగిస్తోంది. బదులుగా Ctrl+Alt+Tను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>సిస్టమ్ ఆఫ్‌లైన్ అనువాదం (Apertium) ఎంచుకున్న భాషలకు మద్దతు ఇవ్వదు. స్థానిక మోడల్‌తో అనువదించడానికి Hy-MT2 Q4 మోడల్‌ను డౌన్‌లోడ్ చేయండి:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>సిస్టమ్ ఆఫ్‌లైన్ అనువాదం (Apertium) ఎంచుకున్న భాషలకు మద్దతు ఇవ్వదు. స్థానిక మోడల్ Hy-MT2 Q4 వీటిని అనువదించగలదు:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>సిస్టమ్ ఆఫ్‌లైన్ అనువాదం (Apertium) ఎంచుకున్న భాషలకు మద్దతు ఇవ్వదు. ఇది మద్దతిచ్చే భాషలను ఎంచుకోండి:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>స్థానిక మోడల్‌తో అనువదించు</translation>
    </message>
</context>
</TS>
