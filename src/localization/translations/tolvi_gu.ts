<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · સિસ્ટમ પસંદગી</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · પસંદગી આપમેળે કૉપિ કરી (ક્લિપબોર્ડ અપડેટ થયું)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f મિ.સે.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · સિસ્ટમ પસંદગી</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · પસંદગી આપમેળે કૉપિ કરી (ક્લિપબોર્ડ અપડેટ થયું)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (આ ઇન્સ્ટૉલેશનમાં શામેલ નથી)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld સે.</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld પૉઇન્ટ</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. તમારા ડેસ્કટૉપ સેટિંગમાં ઍક્સેસિબિલિટી પેજ ખોલો.
2. સહાયક ટેક્નોલોજી ચાલુ કરો, જેથી Tolvi પસંદ કરેલી ટેક્સ્ટ વાંચી શકે.
3. જો Tolvi હજુ પણ ટેક્સ્ટ વાંચી ન શકે, તો સાઇન આઉટ કરીને ફરીથી સાઇન ઇન કરો.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolviનો બીજો ઇન્સ્ટન્સ સ્થાનિક મૉડલનો ઉપયોગ કરી રહ્યો છે. તેમાંથી બહાર નીકળો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>સ્થાનિક મૉડલનો પોર્ટ તપાસી શકાતો નથી.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>સ્થાનિક રનટાઇમ માટે ઓળખપત્રો જનરેટ કરી શકાતાં નથી.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>સ્થાનિક રનટાઇમ લૉક ખોલી શકાતું નથી.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>અનૌપચારિક</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>ઔપચારિક</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSONની નિકાસ કરી.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>સ્થાનિક Hy-MT2 તૈયાર નથી. સેટિંગ ખોલો અને સ્થાનિક મૉડલ શરૂ કરો.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>સ્થાનિક મૉડલ 120 સેકન્ડમાં તૈયાર થયું નથી.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>સ્થાનિક મૉડલ બંધ થયું નથી. Tolviમાંથી બહાર નીકળો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>શરૂ થતી વખતે સ્થાનિક મૉડલ બંધ થઈ ગયું. Tolviના ડેટા ફોલ્ડરમાં hymt-server.log જુઓ.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>બિલ્ટ-ઇન રનટાઇમની સહી ચકાસણી નિષ્ફળ થઈ. કૃપા કરીને Tolvi ફરીથી ઇન્સ્ટૉલ કરો.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>બિલ્ટ-ઇન રનટાઇમની ચકાસણી નિષ્ફળ થઈ. કૃપા કરીને Tolvi ફરીથી ઇન્સ્ટૉલ કરો.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>પ્રૂફરીડિંગ</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>પસંદ કરેલું મૉડલ ખૂટે છે અથવા તેની ચેકસમ ચકાસણી નિષ્ફળ થઈ</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>હળવું મૉડલ માત્ર બિલ્ટ-ઇન સ્થાનિક રનટાઇમ સાથે આવે છે, જે આ ઇન્સ્ટૉલેશનમાં નથી. Q4 મૉડલ પસંદ કરો.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>સ્થાનિક મૉડલનો પોર્ટ ઉપયોગમાં છે. બીજી સ્થાનિક મૉડલ સેવા બંધ કરો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ ડાઉનલોડ થઈ ગયું છે અને તેની ચકાસણી થઈ ગઈ છે.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ ઉપલબ્ધ છે; તમારી પાસે %@ છે.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ ઉપલબ્ધ સૌથી નવું વર્ઝન છે.</translation>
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
        <translation>Ctrl+Alt+સ્પેસ</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ડાઉનલોડ રદ કર્યું. તમે ફરીથી ડાઉનલોડ કરી શકો છો.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>મૉડલ ડાઉનલોડ કરો (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>ચાઇનીઝ</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>થીમ</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>યુક્રેનિયન</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>ઉર્દૂ</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>ભાષાઓની અદલાબદલી કરો</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>પછી</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>મને પછી યાદ અપાવો</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>સહાય</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>રશિયન</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>રોકો</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi વિશે</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>બંધ</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>તૈયાર થયા પછી, તમે તેને ઑફલાઇન ચકાસી શકો છો. પ્રથમ વખત ઉપયોગ કરતી વખતે ભાષાનાં સંસાધનો ડાઉનલોડ કરવાની જરૂર પડી શકે છે.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>સૂચિ રિફ્રેશ કરો</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>અનામી ક્રૅશ રિપોર્ટ (વૈકલ્પિક)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>હિન્દી</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>ઇન્ડોનેશિયન</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>મૂળ વેઇટ (રાખી મૂકેલા)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>સ્રોત ઍપ</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>સ્રોત</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>ટેક્સ્ટનું કદ</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>સ્રોત ભાષા</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>સ્રોત અને લક્ષ્ય ભાષા સમાન છે. કોઈ અલગ લક્ષ્ય ભાષા પસંદ કરો.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolviનું નવું વર્ઝન ઉપલબ્ધ છે</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ડાઉનલોડ રદ કરો</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>ગુજરાતી</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>ઉપલબ્ધ, ઉપયોગમાં નથી</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>શરૂ કરો</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>ચિત્ર · ઓળખની ભાષા: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>ચિત્ર ઓળખવા માટે ખૂબ મોટું છે.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ટર્કિશ</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>ફાઇલ મેનેજરમાં મૉડલ બતાવો</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>કોઈપણ ઍપમાં ટેક્સ્ટ પસંદ કરો અને અનુવાદ વિન્ડો ખોલવા માટે શૉર્ટકટ દબાવો.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>બ્રાઉઝરમાં રિલીઝ નોંધ જુઓ</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>પુનર્લેખિત ટેક્સ્ટ કૉપિ કરો</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>અનુવાદ કૉપિ કરો</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>દેખાવ</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ઓકે</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>બાંગ્લા</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>અપડેટ ઇન્સ્ટૉલ કરો</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld માપન પૂર્ણ થયાં. દરેક સ્રોત ટેક્સ્ટ અને તેનો અનુવાદ જોવા માટે JSONની નિકાસ કરો.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 વડે પ્રાયોગિક પુનર્લેખન. અર્થ બદલાયો નથી તેની ખાતરી કરો.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>પાસવર્ડ ફીલ્ડની ટેક્સ્ટ ક્યારેય વાંચવામાં આવતી નથી.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>મૉડલ આયાત કરો…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON નિકાસ કરો</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>નિકાસ નિષ્ફળ: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>નિકાસ નિષ્ફળ: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF મૉડલ અહીં ખેંચીને મૂકો</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>પરવાનગી આપી નથી</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>તપાસ્યું નથી</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>સ્ક્રીનનો ભાગ · ઓળખની ભાષા: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>સ્ક્રીન ભાગ અનુવાદ શૉર્ટકટ</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>આયાત કર્યું, રનટાઇમ હજુ તેનો ઉપયોગ કરતું નથી</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>સ્થાનિક મૉડલ મળ્યું. શરૂ કરતી વખતે તેની ચકાસણી થાય છે.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>પરવાનગી આપી</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>તમારી પાસે નવીનતમ વર્ઝન છે</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>હીબ્રુ</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>સહાય અને ગોપનીયતા</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>કોઈ અપડેટ ચૅનલ ગોઠવેલી નથી; આ સ્થાનિક રીતે બનાવેલું વર્ઝન છે.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>ઍક્સેસની પરવાનગી આપવામાં ન આવે ત્યાં સુધી આ સૂચના રહેશે; તે આપમેળે ફરીથી તપાસવામાં આવે છે.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>અન્ય ઍપમાં પસંદ કરેલી ટેક્સ્ટનો અનુવાદ કરવા માટે ઍક્સેસિબિલિટી ચાલુ કરો</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>એન્જિને ખાલી અનુવાદ પરત કર્યો. કોઈ સફળ રિપોર્ટ બન્યો નથી.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>ઉપયોગમાં</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>વર્તમાન ભાષા ઉપલબ્ધ નથી</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 દિવસથી જૂના બાકી રિપોર્ટ, ઍપ આગલી વખતે રિપોર્ટ પર પ્રક્રિયા કરે ત્યારે કાઢી નાખવામાં આવે છે. આ બંધ કરવાથી મોકલવાનું રદ થાય છે અને બાકી રિપોર્ટ ડિલીટ થાય છે; પહેલેથી પહોંચી ગયેલા રિપોર્ટ પાછા ખેંચી શકાતા નથી. નેટવર્ક સેવા IP ઍડ્રેસ પર પ્રક્રિયા કરે છે, પરંતુ તેમને રિપોર્ટ કે ઍક્સેસ લૉગમાં સ્ટોર કરતી નથી.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>જર્મન</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>આ શૉર્ટકટ કદાચ અન્ય ઍપ વાપરી રહી છે (%ld). કોઈ અલગ શૉર્ટકટ પસંદ કરો.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>શૉર્ટકટ ઉપલબ્ધ નથી.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ઇટાલિયન</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>ઍક્સેસિબિલિટી સેટિંગ ખોલો</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>રિપોર્ટ મોકલવાનું બંધ છે, પરંતુ બાકી સ્થાનિક રિપોર્ટ ડિલીટ કરી શકાયા નથી. ફાઇલની પરવાનગીઓ તપાસો, પછી ઍપ ફરી શરૂ કરીને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>રિપોર્ટમાં ક્યારેય સ્રોત ટેક્સ્ટ, અનુવાદ, પસંદ કરેલી ટેક્સ્ટ, ક્લિપબોર્ડની સામગ્રી, ઇમેઇલ ઍડ્રેસ, ડિવાઇસ ઓળખકર્તા, વપરાશકર્તાનામ કે ફાઇલ પાથ હોતાં નથી.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>અનુવાદ કરવાની ટેક્સ્ટ પર માઉસ ખેંચો · Enter: આખી સ્ક્રીન · Esc: રદ કરો</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>શૉર્ટકટ દબાવો, પછી સ્ક્રીન પરની ટેક્સ્ટ પર માઉસ ખેંચો જેથી તેને ઓળખીને તેનો અનુવાદ થાય: ચિત્રો અને પસંદ ન કરી શકાય તેવી ટેક્સ્ટ માટે.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>ચેક</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>વર્તન અને સ્ટાર્ટઅપ</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>કાર્ય નિષ્ફળ થયું</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>ટેક્સ્ટ ઓળખાઈ ગઈ. શરૂ કરવા માટે “અનુવાદ કરો” પર ક્લિક કરો.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>ટેક્સ્ટ ઓળખ એન્જિન ભાષાનો ડેટા લોડ કરી શક્યું નહીં. tesseract-ocr ના ભાષા ડેટા પૅકેજ ફરીથી ઇન્સ્ટૉલ કરો.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>ટેક્સ્ટ ઓળખવામાં ઘણો વધુ સમય લાગ્યો. નાનો ભાગ પસંદ કરીને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>સ્ક્રીન કૅપ્ચર કરી શકાઈ નહીં.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>લૉગિન વખતે શરૂ કરવાનું સેટિંગ બદલી શકાતું નથી: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>લૉગિન વખતે શરૂ કરવાનું સેટિંગ બદલી શકાતું નથી: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>સેટિંગ સાચવી શકાતું નથી: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>સેટિંગ સાચવી શકાતું નથી: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>શૉર્ટકટ પર નજર રાખી શકાતી નથી (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>આ ચિત્ર વાંચી શકાતું નથી.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>જાપાનીઝ</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>મુખ્ય વિન્ડો બતાવો</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>અપડેટ નિષ્ફળ થયું</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>અપડેટ ડેસ્કટૉપના સૉફ્ટવેર ઇન્સ્ટૉલરને સોંપવામાં આવ્યું છે.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>ઇન્સ્ટૉલ કરવા માટે તૈયાર</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>અપડેટ ઇન્સ્ટૉલ થયું</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>આ જ નામનું મૉડલ પહેલેથી અસ્તિત્વમાં છે. તેને બીજે ખસેડો અને ફરીથી ડાઉનલોડ કરો.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>સ્થાનિક મૉડલ</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>સ્થાનિક ઇન્ફરન્સ સેવાએ HTTP %ld પરત કર્યું. કોઈ સફળ રિપોર્ટ બન્યો નથી.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>સ્થાનિક સેવા પસંદ કરેલા Hy-MT2 મૉડલ કરતાં અલગ મૉડલ ચલાવે છે. અનુવાદ રોકવામાં આવ્યો.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>ઑફલાઇન ઓળખ; ચિત્ર ક્યારેય આ કમ્પ્યુટરની બહાર જતું નથી</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>પરવાનગીઓ</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>મૉડલ ફાઇલો બતાવો</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>ચકાસણી નિષ્ફળ: આ મૉડલ ફાઇલને મૉડલ ફોલ્ડરમાંથી બહાર ખસેડો, રિફ્રેશ કરો અને ફરીથી ડાઉનલોડ કરો.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>ડેસ્કટૉપ દ્વારા સેટ: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>ડેસ્કટૉપે સ્ક્રીનશૉટ નકાર્યો. ડેસ્કટૉપના ગોપનીયતા સેટિંગમાં Tolvi ને સ્ક્રીનશૉટ લેવાની મંજૂરી આપો, પછી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>ડેસ્કટૉપે શૉર્ટકટ સેટ કર્યો નથી. તેને ફરીથી પસંદ કરો, અથવા ડેસ્કટૉપના કીબોર્ડ સેટિંગમાં સેટ કરો.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>અપડેટ માટે તપાસો…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>તપાસો</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>મૉડલ ડાઉનલોડ નિષ્ફળ થયું. તમારું નેટવર્ક તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>મૉડલ ડાઉનલોડ થઈ ગયું છે. તમે અનુવાદ શરૂ કરી શકો છો.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>મૉડલ ફાઇલનું કદ ખોટું છે. તેને ફરીથી ડાઉનલોડ કરો.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>મૉડલ ફાઇલનું કદ લગભગ %@ છે; તેને ચલાવવા માટેની મેમરી અલગથી જોઈશે. લૉગિન વખતે ઍપ શરૂ થવાથી મૉડલ સેવા શરૂ થતી નથી.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>મૉડલ અપડેટ માટે નવા વેઇટની ઇન્ફરન્સ રનટાઇમ સાથે ચકાસણી જરૂરી છે; હાલ પૂરતું ચકાસાયેલું %@ વર્ઝન વપરાય છે.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>મૉડલે તેનું આઉટપુટ સામાન્ય રીતે પૂર્ણ કર્યું નથી, સંભવતઃ લંબાઈની મર્યાદાને કારણે. તેને સફળ અનુવાદ તરીકે નોંધવામાં આવ્યો નથી.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>મૉડલની ચકાસણી નિષ્ફળ થઈ. તેને ફરીથી ડાઉનલોડ કરો.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>મૉડલે ખાલી અનુવાદ પરત કર્યો. તેને સફળ અનુવાદ તરીકે નોંધવામાં આવ્યો નથી.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>અપડેટ ડાઉનલોડ કરી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>મૉડલ ડાઉનલોડ કરી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>સ્રોત ઍપમાંથી ટેક્સ્ટ મેળવી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>અનુવાદ એન્જિન તૈયાર કરી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>ભાષાનાં સંસાધનો તૈયાર કરીને ચલાવી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>અપડેટ ઇન્સ્ટૉલ કરી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>અપડેટ ચકાસી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>મૉડલ ચકાસી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>અપડેટ માટે તપાસી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>સ્થાનિક મૉડલ તપાસીને અનુવાદ કરી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>સ્રોત ટેક્સ્ટનું પુનર્લેખન કરી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>અનુવાદ બનાવી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>પસંદ કરેલી ટેક્સ્ટ મેળવી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>ટેક્સ્ટ ઓળખી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>ટેક્સ્ટ ઓળખી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>સ્રોત ઍપની પસંદ કરેલી ટેક્સ્ટ વાંચી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>પસંદ કરેલી ટેક્સ્ટ વાંચી રહ્યાં છીએ…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>પસંદગી વાંચી રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>આ ઇન્સ્ટૉલેશનમાં હળવું 1.25-બિટ મૉડલ શામેલ નથી, તેથી માત્ર Q4 મૉડલ ચાલી શકે છે: તેને ડાઉનલોડ અથવા આયાત કર્યા પછી સિસ્ટમનું llama-server (%@) તેને ચલાવે છે.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>આ ઍપ હજુ પસંદ કરેલી Hy-MT2 લક્ષ્ય ભાષાને સપોર્ટ કરતી નથી.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>આ ડેસ્કટૉપ ઍપને ગ્લોબલ શૉર્ટકટ પૂરા પાડતું નથી. ડેસ્કટૉપના કીબોર્ડ સેટિંગમાં “સ્ક્રીનના ભાગનો અનુવાદ કરો” ક્રિયા અથવા tolvi --translate-region આદેશ માટે શૉર્ટકટ સેટ કરો.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>આ ડેસ્કટૉપ ઍપને ગ્લોબલ શૉર્ટકટ પૂરા પાડતું નથી. ડેસ્કટૉપના કીબોર્ડ સેટિંગમાં “પસંદ કરેલી ટેક્સ્ટનો અનુવાદ કરો” ક્રિયા અથવા tolvi --translate-selection આદેશ માટે શૉર્ટકટ સેટ કરો.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>આ ડેસ્કટૉપ ઍપને સ્ક્રીનશૉટ લેવા દેતું નથી, તેથી સ્ક્રીનના ભાગનો અનુવાદ થઈ શકતો નથી.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>વાંચવા માટે કોઈ સ્રોત ઍપ નથી. ઍપ પર પાછા જાઓ, ટેક્સ્ટ પસંદ કરો, પછી પૅનલની ટ્રેમાં Tolvi આઇકન પર ક્લિક કરો.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>કોઈ ટેક્સ્ટ ઓળખાઈ નથી.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>કોઈ પસંદ કરેલી ટેક્સ્ટ વાંચી શકાઈ નથી. આ ડેસ્કટૉપ આપમેળે કૉપિ કરવાની મંજૂરી આપતું નથી: ઍક્સેસિબિલિટીને સપોર્ટ કરતી કોઈ ઍપમાં ટેક્સ્ટ પસંદ કરો, અથવા તેને કૉપિ કરીને મુખ્ય વિન્ડોમાં તેનો અનુવાદ કરો.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>કોઈ પસંદ કરેલી ટેક્સ્ટ વાંચી શકાઈ નથી. ઍપ કદાચ તેની પસંદગી ઉપલબ્ધ કરાવતી નથી અથવા આપમેળે કૉપિ કરવાનો પ્રતિસાદ આપતી નથી. ટેક્સ્ટ ફરીથી પસંદ કરો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ફ્રેન્ચ</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>પોલીશ</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ફારસી</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>તેલુગુ</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>તમિલ</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>થાઈ</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>આછી</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>પુનર્લેખન હાલમાં ચાઇનીઝ અને અંગ્રેજીને સપોર્ટ કરે છે. કૃપા કરીને પૂર્ણ વાક્યો દાખલ કરો.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>પુનર્લેખિત ટેક્સ્ટ</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>પુનર્લેખન શૈલી</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>પુનર્લેખન (પ્રાયોગિક)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ઘેરી</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · સ્થાનિક મૉડલ</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan મૉડલ</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan મૉડલ બંધ થયું</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan મૉડલ શરૂ થયું</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan મૉડલ તૈયાર નથી</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan મૉડલ ચાલી રહ્યું નથી</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan મૉડલ ચાલી રહ્યું છે</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>વર્ઝન</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>વર્ઝન અને અપડેટ</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>સ્થિતિ</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>ઇન્ટરફેસની ભાષા</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>લૉગિન વખતે શરૂ કરો</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>લક્ષ્ય ભાષા</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>લક્ષ્ય ભાષા બદલાઈ.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ઑફલાઇન ડેસ્કટૉપ અનુવાદ.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>હમણાં ઇન્સ્ટૉલ કરો</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>સિસ્ટમની મંજૂરીની રાહ જોઈ રહ્યાં છીએ. લૉગિન આઇટમમાં આ ઍપને મંજૂરી આપો.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>અનુવાદની રાહ જોઈ રહ્યાં છીએ</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>ચાઇનીઝ (સરળ)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>ચાઇનીઝ (પરંપરાગત)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>પરિણામથી અર્થ બદલાયો હોઈ શકે છે, તેથી તેને અવરોધિત કરવામાં આવ્યું. કૃપા કરીને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>બર્મીઝ</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>એન્કોડિંગ નિષ્ફળ: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>એન્કોડિંગ નિષ્ફળ: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>આ ભાષા માટે ટેક્સ્ટ ઓળખનો ડેટા ઉપલબ્ધ નથી. Debian પૅકેજ %@ ઇન્સ્ટૉલ કરો.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>અનુવાદ કરો</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>અનુવાદ પૂર્ણ થયો.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>સ્ક્રીનના ભાગનો અનુવાદ કરો…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>અનુવાદ એન્જિન</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>અનુવાદ વિન્ડોને સૌથી ઉપર રાખો</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>અનુવાદ સેટિંગ બદલાયાં છે. વર્તમાન સેટિંગ સાથે ફરીથી અનુવાદ કરો.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>પસંદ કરેલી ટેક્સ્ટનો અનુવાદ કરો</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>પસંદગીનો અનુવાદ કરો</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>અપડેટ આપમેળે ડાઉનલોડ અને ઇન્સ્ટૉલ કરો</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>અપડેટ માટે આપમેળે તપાસો</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>આપમેળે શોધો</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>આપમેળે શોધ</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>અંગ્રેજી</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>સિસ્ટમ ઑફલાઇન અનુવાદ (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>સિસ્ટમ ઑફલાઇન અનુવાદ (Apertium) · ભાષા જોડીઓ સિસ્ટમ પૅકેજ તરીકે ઇન્સ્ટૉલ થાય છે</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>સિસ્ટમ એન્જિનની ભાષાઓ એટલે આ કમ્પ્યૂટર પર ઇન્સ્ટૉલ કરેલી Apertium ભાષા જોડીઓ. તમારી પોતાની ટેક્સ્ટ પર Hunyuanની ગુણવત્તા તપાસો.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>સિસ્ટમ અનુવાદ (Apertium) આ ભાષા જોડીને સપોર્ટ કરતું નથી, અથવા સ્રોત અને લક્ષ્ય ભાષા સમાન છે. ભાષા સેટિંગ બદલો.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ડચ</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ફિલિપિનો</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>પોર્ટુગીઝ</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>સ્પેનિશ</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>સેટિંગ</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>સેટિંગ…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>ઓળખ રદ કરી.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>ઓળખેલી ટેક્સ્ટમાં ભૂલો હોઈ શકે છે. તેને તપાસો, પછી “અનુવાદ કરો” પર ક્લિક કરો.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>નિદાન</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>આમાં અનુવાદ કરો</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>અનુવાદ</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>અનુવાદ અહીં દેખાશે</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>પહેલાં Hy-MT2 Q4 મૉડલ ડાઉનલોડ કરો, પછી અનુવાદ શરૂ કરો.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ઍપમાં ટેક્સ્ટ પસંદ કરો, પછી પૅનલની ટ્રેમાં Tolvi આઇકન પર ક્લિક કરો.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>કૃપા કરીને થોડી સ્રોત ટેક્સ્ટ દાખલ કરો.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>થોડી ટેક્સ્ટ દાખલ કરો અને ઓછામાં ઓછું એક વાર ચલાવો.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>વાંચવાનું રદ કર્યું.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>વાંચતી વખતે સ્રોત ઍપ અથવા ક્લિપબોર્ડ બદલાયું, તેથી વાંચવાનું બંધ કર્યું. ઍપ પર પાછા જાઓ અને ટેક્સ્ટ ફરીથી પસંદ કરો.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>પસંદગી વાંચ્યા પછી આપમેળે અનુવાદ કરો</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>વિયેતનામીસ</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>સિસ્ટમ</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>આ વર્ઝન છોડી દો</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>સૉફ્ટવેર અપડેટ</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>ઍક્સેસિબિલિટી</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ઇનપુટ</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>ચલાવવું નિષ્ફળ: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>ચલાવવું નિષ્ફળ: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolviમાંથી બહાર નીકળો</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>પસંદ કરેલી ટેક્સ્ટ</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>પસંદગી વાંચી લીધી. શરૂ કરવા માટે “અનુવાદ કરો” પર ક્લિક કરો.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>પસંદગીનો અનુવાદ</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>પસંદગીના અનુવાદનો શૉર્ટકટ</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>નવું વર્ઝન વાપરવા માટે Tolvi ફરી શરૂ કરો.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>ફરીથી તપાસો</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>પરવાનગી ફરીથી તપાસો</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>પસંદગી ફરીથી વાંચો</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>બીજો ભાગ પસંદ કરો</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>અરબી</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>ગોપનીયતા નીતિ</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>ઍક્સેસિબિલિટીની પરવાનગી જરૂરી છે. “ઍક્સેસિબિલિટી સેટિંગ ખોલો” પર ક્લિક કરો, Tolvi માટે સહાયક ટેક્નોલોજી ચાલુ કરો, પછી ઍપ પર પાછા જાઓ અને ટેક્સ્ટ ફરીથી પસંદ કરો.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>કોરિયન</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>પ્રથમ ઉપયોગ માટે ડાઉનલોડ જરૂરી છે. ત્યાર બાદ તમે ઑફલાઇન અનુવાદ કરી શકો છો. પરીક્ષણમાં મૉડલે લગભગ 2.5 GB મેમરી વાપરી હતી; વાસ્તવિક વપરાશ અલગ હોઈ શકે છે.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>મરાઠી</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>મલય</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>ખ્મેર</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>ડિફૉલ્ટ રૂપે બંધ. ચાલુ હોય ત્યારે માત્ર ક્રૅશનો પ્રકાર, ઍપ અને Linuxનાં વર્ઝન, CPU આર્કિટેક્ચર અને ઍપના કોડ સ્ટૅકનાં સ્થાન મોકલવામાં આવે છે.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>ડિફૉલ્ટ એન્જિન</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ઍપમાં ટેક્સ્ટ પસંદ કરો, પછી %@ દબાવો.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ઍપમાં ટેક્સ્ટ પસંદ કરો, પછી મુખ્ય વિન્ડોના “અનુવાદ કરો” મેનૂમાંથી “પસંદ કરેલી ટેક્સ્ટનો અનુવાદ કરો” પસંદ કરો.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>બીજું Tolvi આ મોડેલ ડાઉનલોડ કરી રહ્યું છે.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ડાઉનલોડ અટક્યું: લાંબા સમય સુધી જોડાણ પર કોઈ ડેટા આવ્યો નહીં. ડાઉનલોડ થયેલો ભાગ રાખ્યો છે; તમે ચાલુ રાખી શકો છો.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ડાઉનલોડ અટક્યું. ડાઉનલોડ થયેલો ભાગ રાખ્યો છે; તમે ચાલુ રાખી શકો છો.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ડાઉનલોડ થોભાવ્યું. ડાઉનલોડ થયેલો ભાગ રાખ્યો છે; તમે ચાલુ રાખી શકો છો.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ડાઉનલોડ ચાલુ રાખો (%@ ડાઉનલોડ થયું)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ડાઉનલોડ થયેલો ભાગ કાઢી નાખો</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/સે · 1 મિનિટથી ઓછું બાકી</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/સે · લગભગ %lld મિનિટ બાકી</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>પુનર્લેખન માટે ચાલી શકે તેવું સ્થાનિક મોડેલ જોઈએ: પહેલાં Hy-MT2 Q4 મોડેલ ડાઉનલોડ કે આયાત કરો.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>પુનર્લેખન માટે ચાલી શકે તેવું સ્થાનિક મોડેલ જોઈએ: આ ઇન્સ્ટોલેશનમાં સ્થાનિક રનટાઇમ નથી, અને સિસ્ટમનું llama-server (%@) મળ્યું નથી.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>ડેસ્કટોપ (અથવા બીજી એપ) પહેલેથી Ctrl+Alt+T વાપરે છે; ઘણા ડેસ્કટોપ તેનાથી ટર્મિનલ ખોલે છે. તેના બદલે Ctrl+Alt+સ્પેસ પસંદ કરો.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>ડેસ્કટોપ (અથવા બીજી એપ) પહેલેથી Ctrl+Alt+સ્પેસ વાપરે છે. તેના બદલે Ctrl+Alt+T પસંદ કરો.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>સિસ્ટમ ઑફલાઇન અનુવાદ (Apertium) પસંદ કરેલી ભાષાઓને સમર્થન આપતું નથી. સ્થાનિક મોડેલથી અનુવાદ કરવા Hy-MT2 Q4 મોડેલ ડાઉનલોડ કરો:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>સિસ્ટમ ઑફલાઇન અનુવાદ (Apertium) પસંદ કરેલી ભાષાઓને સમર્થન આપતું નથી. સ્થાનિક મોડેલ Hy-MT2 Q4 તેમનો અનુવાદ કરી શકે છે:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>સિસ્ટમ ઑફલાઇન અનુવાદ (Apertium) પસંદ કરેલી ભાષાઓને સમર્થન આપતું નથી. તે સમર્થન આપે તે ભાષાઓ પસંદ કરો:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>સ્થાનિક મોડેલથી અનુવાદ કરો</translation>
    </message>
</context>
</TS>
