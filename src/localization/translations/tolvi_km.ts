<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="km">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · ការជ្រើសរើសរបស់ប្រព័ន្ធ</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · បានចម្លងការជ្រើសរើសដោយស្វ័យប្រវត្តិ (បានធ្វើបច្ចុប្បន្នភាពក្ដារតម្បៀតខ្ទាស់)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f មិល្លីវិនាទី</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · ការជ្រើសរើសរបស់ប្រព័ន្ធ</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · បានចម្លងការជ្រើសរើសដោយស្វ័យប្រវត្តិ (បានធ្វើបច្ចុប្បន្នភាពក្ដារតម្បៀតខ្ទាស់)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (មិនមានក្នុងការដំឡើងនេះទេ)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld វិនាទី</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld ចំណុច</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. បើកទំព័រភាពងាយស្រួលនៅក្នុងការកំណត់ផ្ទៃតុរបស់អ្នក។
2. បើកបច្ចេកវិទ្យាជំនួយ ដើម្បីឱ្យ Tolvi អាចអានអត្ថបទដែលបានជ្រើសរើស។
3. ប្រសិនបើ Tolvi នៅតែមិនអាចអានអត្ថបទបាន សូមចេញពីគណនី ហើយចូលម្ដងទៀត។</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolvi មួយទៀតកំពុងប្រើម៉ូដែលមូលដ្ឋាន។ សូមបិទវា ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>មិនអាចពិនិត្យច្រករបស់ម៉ូដែលមូលដ្ឋានបានទេ។</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>មិនអាចបង្កើតព័ត៌មានសម្គាល់សម្រាប់បរិស្ថានដំណើរការមូលដ្ឋានបានទេ។</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>មិនអាចបើកសោរបស់បរិស្ថានដំណើរការមូលដ្ឋានបានទេ។</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>មិនផ្លូវការ</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>ផ្លូវការ</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>បាននាំចេញ JSON។</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 មូលដ្ឋានមិនទាន់រួចរាល់ទេ។ សូមបើកការកំណត់ ហើយចាប់ផ្ដើមម៉ូដែលមូលដ្ឋាន។</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>ម៉ូដែលមូលដ្ឋានមិនបានរួចរាល់ក្នុងរយៈពេល 120 វិនាទីទេ។</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>ម៉ូដែលមូលដ្ឋានមិនបានឈប់ទេ។ សូមចាកចេញពី Tolvi ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>ម៉ូដែលមូលដ្ឋានបានបិទពេលកំពុងចាប់ផ្ដើម។ សូមមើល hymt-server.log ក្នុងថតទិន្នន័យរបស់ Tolvi។</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>ការផ្ទៀងផ្ទាត់ហត្ថលេខារបស់បរិស្ថានដំណើរការដែលភ្ជាប់មកជាមួយកញ្ចប់បានបរាជ័យ។ សូមដំឡើង Tolvi ឡើងវិញ។</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>ការផ្ទៀងផ្ទាត់បរិស្ថានដំណើរការដែលភ្ជាប់មកជាមួយកញ្ចប់បានបរាជ័យ។ សូមដំឡើង Tolvi ឡើងវិញ។</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>កែអក្ខរាវិរុទ្ធ</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>ម៉ូដែលដែលបានជ្រើសរើសបាត់ ឬការផ្ទៀងផ្ទាត់ផលបូកត្រួតពិនិត្យបានបរាជ័យ</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>ម៉ូដែលស្រាលមានតែជាមួយបរិស្ថានដំណើរការមូលដ្ឋានដែលភ្ជាប់មកជាមួយកញ្ចប់ប៉ុណ្ណោះ ដែលការដំឡើងនេះមិនមាន។ សូមជ្រើសរើសម៉ូដែល Q4។</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>ច្រករបស់ម៉ូដែលមូលដ្ឋានកំពុងត្រូវបានប្រើ។ សូមបញ្ឈប់សេវាម៉ូដែលមូលដ្ឋានផ្សេងទៀត ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ ត្រូវបានទាញយក និងផ្ទៀងផ្ទាត់រួចហើយ។</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>មាន Tolvi %@ ហើយ។ អ្នកកំពុងប្រើ %@។</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ គឺជាកំណែថ្មីបំផុតដែលមាន។</translation>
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
        <translation>Ctrl+Alt+ដកឃ្លា</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>បានបោះបង់ការទាញយក។ អ្នកអាចទាញយកម្ដងទៀតបាន។</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>ទាញយកម៉ូដែល (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>ចិន</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>ស្បែក</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>អ៊ុយក្រែន</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>អ៊ូរឌូ</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>ប្ដូរភាសា</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>ពេលក្រោយ</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>រំលឹកខ្ញុំពេលក្រោយ</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>ជំនួយ</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>រុស្ស៊ី</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>បញ្ឈប់</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>អំពី Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>បិទ</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>ពេលរួចរាល់ អ្នកអាចផ្ទៀងផ្ទាត់វាដោយក្រៅបណ្ដាញ។ ការប្រើលើកដំបូងប្រហែលជាត្រូវទាញយកធនធានភាសា។</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>ផ្ទុកបញ្ជីឡើងវិញ</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>របាយការណ៍គាំងអនាមិក (ស្រេចចិត្ត)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>ហិណ្ឌី</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>ឥណ្ឌូណេស៊ី</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>ទម្ងន់ដើម (រក្សាទុក)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>កម្មវិធីប្រភព</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>អត្ថបទប្រភព</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>ទំហំអក្សរ</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>ភាសាប្រភព</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>ភាសាប្រភព និងភាសាគោលដៅដូចគ្នា។ សូមជ្រើសរើសភាសាគោលដៅផ្សេង។</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>មាន Tolvi កំណែថ្មី</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>បោះបង់</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>បោះបង់ការទាញយក</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>គូជារ៉ាទី</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>អាចប្រើបាន ប៉ុន្តែមិនកំពុងប្រើ</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>ចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>រូបភាព · ភាសាសម្គាល់៖ %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>រូបភាពធំពេកក្នុងការសម្គាល់។</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ទួរគី</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>បង្ហាញម៉ូដែលក្នុងកម្មវិធីគ្រប់គ្រងឯកសារ</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>ជ្រើសរើសអត្ថបទក្នុងកម្មវិធីណាមួយ ហើយចុចផ្លូវកាត់ ដើម្បីបើកបង្អួចបកប្រែ។</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>មើលកំណត់ចំណាំចេញផ្សាយក្នុងកម្មវិធីរុករក</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>ចម្លងអត្ថបទដែលបានសរសេរឡើងវិញ</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>ចម្លងការបកប្រែ</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>រូបរាង</translation>
    </message>
    <message>
        <source>好</source>
        <translation>យល់ព្រម</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>បង់ក្លា</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>ដំឡើងបច្ចុប្បន្នភាព</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>បានបញ្ចប់ការវាស់វែង %ld ដង។ នាំចេញ JSON ដើម្បីមើលអត្ថបទប្រភព និងការបកប្រែនីមួយៗ។</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>ការសរសេរឡើងវិញបែបពិសោធន៍ជាមួយ Hy-MT2។ សូមពិនិត្យថាអត្ថន័យមិនបានផ្លាស់ប្ដូរ។</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>អត្ថបទក្នុងប្រអប់ពាក្យសម្ងាត់មិនត្រូវបានអានឡើយ។</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>នាំចូលម៉ូដែល…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>នាំចេញ JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ការនាំចេញបានបរាជ័យ៖ </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>ការនាំចេញបានបរាជ័យ៖ %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>ទម្លាក់ម៉ូដែល GGUF នៅទីនេះ</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>មិនទាន់បានផ្ដល់សិទ្ធិ</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>មិនទាន់បានពិនិត្យ</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>ផ្ទៃអេក្រង់ · ភាសាសម្គាល់៖ %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>ផ្លូវកាត់សម្រាប់បកប្រែផ្ទៃអេក្រង់</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>បាននាំចូល ប៉ុន្តែបរិស្ថានដំណើរការមិនទាន់ប្រើនៅឡើយ</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>បានរកឃើញម៉ូដែលមូលដ្ឋាន។ វានឹងត្រូវបានផ្ទៀងផ្ទាត់នៅពេលចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>បានផ្ដល់សិទ្ធិ</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>អ្នកកំពុងប្រើកំណែចុងក្រោយបំផុត</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>ហេប្រឺ</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>ជំនួយ និងឯកជនភាព</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>មិនបានកំណត់ឆានែលបច្ចុប្បន្នភាពទេ។ នេះជាកំណែដែលបានបង្កើតនៅក្នុងម៉ាស៊ីននេះ។</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>សេចក្ដីជូនដំណឹងនេះនឹងនៅដដែល រហូតដល់សិទ្ធិចូលប្រើត្រូវបានផ្ដល់ ហើយវានឹងត្រូវបានពិនិត្យម្ដងទៀតដោយស្វ័យប្រវត្តិ។</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>បើកភាពងាយស្រួល ដើម្បីបកប្រែអត្ថបទដែលបានជ្រើសរើសក្នុងកម្មវិធីផ្សេងទៀត</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>ម៉ាស៊ីនបកប្រែបានផ្ដល់ការបកប្រែទទេ។ មិនមានរបាយការណ៍ជោគជ័យត្រូវបានបង្កើតទេ។</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>កំពុងប្រើ</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>ភាសាបច្ចុប្បន្នមិនមានទេ</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>របាយការណ៍ដែលកំពុងរង់ចាំ ហើយចាស់ជាង 7 ថ្ងៃ នឹងត្រូវបោះចោលនៅពេលបន្ទាប់ដែលកម្មវិធីដំណើរការរបាយការណ៍។ ការបិទមុខងារនេះនឹងបោះបង់ការផ្ញើ និងលុបរបាយការណ៍ដែលកំពុងរង់ចាំ។ របាយការណ៍ដែលបានផ្ញើរួចហើយមិនអាចដកវិញបានទេ។ សេវាបណ្ដាញដំណើរការអាសយដ្ឋាន IP ប៉ុន្តែមិនរក្សាទុកវាក្នុងរបាយការណ៍ ឬកំណត់ហេតុចូលប្រើទេ។</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>អាល្លឺម៉ង់</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ផ្លូវកាត់នេះប្រហែលជាកំពុងត្រូវបានប្រើដោយកម្មវិធីផ្សេង (%ld)។ សូមជ្រើសរើសផ្លូវកាត់ផ្សេង។</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>មិនអាចប្រើផ្លូវកាត់នេះបានទេ។</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>អ៊ីតាលី</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>បើកការកំណត់ភាពងាយស្រួល</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>ការផ្ញើរបាយការណ៍ត្រូវបានបិទ ប៉ុន្តែមិនអាចលុបរបាយការណ៍មូលដ្ឋានដែលកំពុងរង់ចាំបានទេ។ សូមពិនិត្យសិទ្ធិឯកសារ បន្ទាប់មកចាប់ផ្ដើមកម្មវិធីឡើងវិញ ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>របាយការណ៍មិនដែលមានអត្ថបទប្រភព ការបកប្រែ អត្ថបទដែលបានជ្រើសរើស ខ្លឹមសារក្នុងក្ដារតម្បៀតខ្ទាស់ អាសយដ្ឋានអ៊ីមែល លេខសម្គាល់ឧបករណ៍ ឈ្មោះអ្នកប្រើ ឬផ្លូវឯកសារឡើយ។</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>អូសលើអត្ថបទដែលត្រូវបកប្រែ · Enter៖ អេក្រង់ទាំងមូល · Esc៖ បោះបង់</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>ចុចផ្លូវកាត់ រួចអូសកណ្ដុរលើអត្ថបទនៅលើអេក្រង់ ដើម្បីសម្គាល់ និងបកប្រែវា៖ សម្រាប់រូបភាព និងអត្ថបទដែលមិនអាចជ្រើសរើសបាន។</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>ឆែក</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>ឥរិយាបថ និងការចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>ប្រតិបត្តិការបានបរាជ័យ</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>បានសម្គាល់អត្ថបទ។ ចុច “បកប្រែ” ដើម្បីចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>ម៉ាស៊ីនសម្គាល់អត្ថបទមិនអាចផ្ទុកទិន្នន័យភាសាបានទេ។ សូមដំឡើងកញ្ចប់ទិន្នន័យភាសារបស់ tesseract-ocr ឡើងវិញ។</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>ការសម្គាល់អត្ថបទចំណាយពេលយូរពេក។ សូមជ្រើសរើសផ្ទៃតូចជាងនេះ រួចព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>មិនអាចថតអេក្រង់បានទេ។</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>មិនអាចប្ដូរការបើកពេលចូលគណនីបានទេ៖ </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>មិនអាចប្ដូរការបើកពេលចូលគណនីបានទេ៖ %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>មិនអាចរក្សាទុកការកំណត់បានទេ៖ </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>មិនអាចរក្សាទុកការកំណត់បានទេ៖ %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>មិនអាចតាមដានផ្លូវកាត់បានទេ (%ld)។</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>មិនអាចអានរូបភាពនេះបានទេ។</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ជប៉ុន</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>បង្ហាញបង្អួចមេ</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>ការធ្វើបច្ចុប្បន្នភាពបានបរាជ័យ</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>បច្ចុប្បន្នភាពត្រូវបានបញ្ជូនទៅកម្មវិធីដំឡើងកម្មវិធីរបស់ផ្ទៃតុ។</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>រួចរាល់សម្រាប់ដំឡើង</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>បានដំឡើងបច្ចុប្បន្នភាព</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>មានម៉ូដែលដែលមានឈ្មោះដូចគ្នារួចហើយ។ សូមផ្លាស់ទីវាទៅកន្លែងផ្សេង ហើយទាញយកម្ដងទៀត។</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>ម៉ូដែលមូលដ្ឋាន</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>សេវាសន្និដ្ឋានមូលដ្ឋានបានត្រឡប់ HTTP %ld។ មិនមានរបាយការណ៍ជោគជ័យត្រូវបានបង្កើតទេ។</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>សេវាមូលដ្ឋានកំពុងដំណើរការម៉ូដែលផ្សេងពីម៉ូដែល Hy-MT2 ដែលបានជ្រើសរើស។ ការបកប្រែត្រូវបានបញ្ឈប់។</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>សម្គាល់ក្រៅបណ្ដាញ រូបភាពមិនចេញពីកុំព្យូទ័រនេះទេ</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>សិទ្ធិ</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>បង្ហាញឯកសារម៉ូដែល</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>ការផ្ទៀងផ្ទាត់បានបរាជ័យ៖ សូមផ្លាស់ទីឯកសារម៉ូដែលនេះចេញពីថតម៉ូដែល ផ្ទុកបញ្ជីឡើងវិញ ហើយទាញយកម្ដងទៀត។</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>កំណត់ដោយផ្ទៃតុ៖ %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>ផ្ទៃតុបានបដិសេធការថតអេក្រង់។ សូមអនុញ្ញាតឱ្យ Tolvi ថតអេក្រង់ នៅក្នុងការកំណត់ឯកជនភាពរបស់ផ្ទៃតុ រួចព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>ផ្ទៃតុមិនបានកំណត់ផ្លូវកាត់នេះទេ។ សូមជ្រើសរើសវាម្ដងទៀត ឬកំណត់វានៅក្នុងការកំណត់ក្ដារចុចរបស់ផ្ទៃតុ។</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>ពិនិត្យរកបច្ចុប្បន្នភាព…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>ពិនិត្យ</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>ការទាញយកម៉ូដែលបានបរាជ័យ។ សូមពិនិត្យបណ្ដាញរបស់អ្នក ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>ម៉ូដែលត្រូវបានទាញយករួចហើយ។ អ្នកអាចចាប់ផ្ដើមបកប្រែបាន។</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>ឯកសារម៉ូដែលមានទំហំមិនត្រឹមត្រូវ។ សូមទាញយកវាម្ដងទៀត។</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>ឯកសារម៉ូដែលមានទំហំប្រហែល %@ ហើយត្រូវការអង្គចងចាំបន្ថែមទៀតដើម្បីដំណើរការវា។ ការបើកកម្មវិធីពេលចូលគណនីមិនចាប់ផ្ដើមសេវាម៉ូដែលទេ។</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>ការធ្វើបច្ចុប្បន្នភាពម៉ូដែលតម្រូវឱ្យផ្ទៀងផ្ទាត់ទម្ងន់ថ្មីជាមួយបរិស្ថានដំណើរការសន្និដ្ឋាន ដូច្នេះសម្រាប់ពេលនេះ កំណែ %@ ដែលបានផ្ទៀងផ្ទាត់ត្រូវបានប្រើ។</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>ម៉ូដែលមិនបានបញ្ចប់លទ្ធផលរបស់វាជាធម្មតាទេ ប្រហែលជាដោយសារដល់ដែនកំណត់ប្រវែង។ មិនត្រូវបានកត់ត្រាជាការបកប្រែជោគជ័យទេ។</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>ការផ្ទៀងផ្ទាត់ម៉ូដែលបានបរាជ័យ។ សូមទាញយកវាម្ដងទៀត។</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>ម៉ូដែលបានផ្ដល់ការបកប្រែទទេ។ មិនត្រូវបានកត់ត្រាជាការបកប្រែជោគជ័យទេ។</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>កំពុងទាញយកបច្ចុប្បន្នភាព…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>កំពុងទាញយកម៉ូដែល…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>កំពុងយកអត្ថបទពីកម្មវិធីប្រភព</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>កំពុងរៀបចំម៉ាស៊ីនបកប្រែ</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>កំពុងរៀបចំធនធានភាសា និងដំណើរការ…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>កំពុងដំឡើងបច្ចុប្បន្នភាព…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>កំពុងផ្ទៀងផ្ទាត់បច្ចុប្បន្នភាព…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>កំពុងផ្ទៀងផ្ទាត់ម៉ូដែល…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>កំពុងពិនិត្យរកបច្ចុប្បន្នភាព…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>កំពុងពិនិត្យម៉ូដែលមូលដ្ឋាន និងបកប្រែ…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>កំពុងសរសេរអត្ថបទប្រភពឡើងវិញ</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>កំពុងបង្កើតការបកប្រែ</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>កំពុងយកអត្ថបទដែលបានជ្រើសរើស…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>កំពុងសម្គាល់អត្ថបទ</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>កំពុងសម្គាល់អត្ថបទ…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>កំពុងអានអត្ថបទដែលបានជ្រើសរើសក្នុងកម្មវិធីប្រភព…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>កំពុងអានអត្ថបទដែលបានជ្រើសរើស…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>កំពុងអានការជ្រើសរើស</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>ការដំឡើងនេះមិនរួមបញ្ចូលម៉ូដែលស្រាល 1,25 ប៊ីតទេ ដូច្នេះមានតែម៉ូដែល Q4 ប៉ុណ្ណោះដែលអាចដំណើរការបាន៖ នៅពេលវាត្រូវបានទាញយក ឬនាំចូល llama-server របស់ប្រព័ន្ធ (%@) នឹងដំណើរការវា។</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>កម្មវិធីនេះមិនទាន់ផ្ដល់ភាសាគោលដៅ Hy-MT2 ដែលបានជ្រើសរើសនៅឡើយទេ។</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>ផ្ទៃតុនេះមិនផ្ដល់ផ្លូវកាត់សកលដល់កម្មវិធីទេ។ នៅក្នុងការកំណត់ក្ដារចុចរបស់ផ្ទៃតុ សូមកំណត់ផ្លូវកាត់មួយសម្រាប់សកម្មភាព “បកប្រែផ្ទៃមួយនៃអេក្រង់” ឬសម្រាប់ពាក្យបញ្ជា tolvi --translate-region។</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>ផ្ទៃតុនេះមិនផ្ដល់ផ្លូវកាត់សកលដល់កម្មវិធីទេ។ នៅក្នុងការកំណត់ក្ដារចុចរបស់ផ្ទៃតុ សូមកំណត់ផ្លូវកាត់មួយសម្រាប់សកម្មភាព “បកប្រែអត្ថបទដែលបានជ្រើសរើស” ឬសម្រាប់ពាក្យបញ្ជា tolvi --translate-selection។</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>ផ្ទៃតុនេះមិនអនុញ្ញាតឱ្យកម្មវិធីថតអេក្រង់ទេ ដូច្នេះមិនអាចបកប្រែផ្ទៃអេក្រង់បានទេ។</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>មិនមានកម្មវិធីប្រភពសម្រាប់អានទេ។ សូមត្រឡប់ទៅកម្មវិធីវិញ ជ្រើសរើសអត្ថបទ បន្ទាប់មកចុចរូបតំណាង Tolvi នៅក្នុងថាសប្រព័ន្ធលើបន្ទះ។</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>មិនបានសម្គាល់ឃើញអត្ថបទទេ។</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>មិនបានអានអត្ថបទដែលបានជ្រើសរើសទេ។ ផ្ទៃតុនេះមិនអនុញ្ញាតឱ្យចម្លងដោយស្វ័យប្រវត្តិទេ៖ សូមជ្រើសរើសអត្ថបទក្នុងកម្មវិធីដែលគាំទ្រភាពងាយស្រួល ឬចម្លងអត្ថបទ ហើយបកប្រែវានៅក្នុងបង្អួចមេ។</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>មិនបានអានអត្ថបទដែលបានជ្រើសរើសទេ។ កម្មវិធីប្រហែលជាមិនបង្ហាញការជ្រើសរើសរបស់វា ឬមិនឆ្លើយតបនឹងការចម្លងដោយស្វ័យប្រវត្តិ។ សូមជ្រើសរើសអត្ថបទម្ដងទៀត ហើយព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>បារាំង</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>ប៉ូឡូញ</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ភឺសៀន</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>តេលុគុ</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>តាមីល</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>ថៃ</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ភ្លឺ</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>បច្ចុប្បន្ន ការសរសេរឡើងវិញគាំទ្រតែភាសាចិន និងអង់គ្លេសប៉ុណ្ណោះ។ សូមបញ្ចូលប្រយោគពេញលេញ។</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>អត្ថបទដែលបានសរសេរឡើងវិញ</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>រចនាប័ទ្មនៃការសរសេរឡើងវិញ</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>សរសេរឡើងវិញ (ពិសោធន៍)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ងងឹត</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · ម៉ូដែលមូលដ្ឋាន</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>ម៉ូដែល Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>ម៉ូដែល Hunyuan បានបញ្ឈប់</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>ម៉ូដែល Hunyuan បានចាប់ផ្ដើម</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>ម៉ូដែល Hunyuan មិនទាន់រួចរាល់</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>ម៉ូដែល Hunyuan មិនកំពុងដំណើរការ</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>ម៉ូដែល Hunyuan កំពុងដំណើរការ</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>កំណែ</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>កំណែ និងបច្ចុប្បន្នភាព</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>ស្ថានភាព</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>ភាសាចំណុចប្រទាក់</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>បើកពេលចូលគណនី</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>ភាសាគោលដៅ</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>បានប្ដូរភាសាគោលដៅ។</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ការបកប្រែលើផ្ទៃតុក្រៅបណ្ដាញ។</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>ដំឡើងឥឡូវ</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>កំពុងរង់ចាំការយល់ព្រមពីប្រព័ន្ធ។ សូមអនុញ្ញាតកម្មវិធីនេះក្នុងធាតុចាប់ផ្ដើមពេលចូលគណនី។</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>កំពុងរង់ចាំការបកប្រែ</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>ចិន (អក្សរកាត់)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>ចិន (អក្សរពេញ)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>លទ្ធផលប្រហែលជាបានផ្លាស់ប្ដូរអត្ថន័យ ដូច្នេះត្រូវបានរារាំង។ សូមព្យាយាមម្ដងទៀត។</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>ភូមា</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>ការអ៊ិនកូដបានបរាជ័យ៖ </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>ការអ៊ិនកូដបានបរាជ័យ៖ %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>ខ្វះទិន្នន័យសម្គាល់អត្ថបទសម្រាប់ភាសានេះ។ សូមដំឡើងកញ្ចប់ Debian %@។</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>បកប្រែ</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>ការបកប្រែបានបញ្ចប់។</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>បកប្រែផ្ទៃមួយនៃអេក្រង់…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>ម៉ាស៊ីនបកប្រែ</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>រក្សាបង្អួចបកប្រែនៅខាងលើជានិច្ច</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>ការកំណត់ការបកប្រែបានផ្លាស់ប្ដូរ។ សូមបកប្រែម្ដងទៀតដោយប្រើការកំណត់បច្ចុប្បន្ន។</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>បកប្រែអត្ថបទដែលបានជ្រើសរើស</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>បកប្រែការជ្រើសរើស</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>ទាញយក និងដំឡើងបច្ចុប្បន្នភាពដោយស្វ័យប្រវត្តិ</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>ពិនិត្យរកបច្ចុប្បន្នភាពដោយស្វ័យប្រវត្តិ</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>រកឃើញដោយស្វ័យប្រវត្តិ</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>រកឃើញស្វ័យប្រវត្តិ</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>អង់គ្លេស</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>ការបកប្រែក្រៅបណ្ដាញរបស់ប្រព័ន្ធ (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>ការបកប្រែក្រៅបណ្ដាញរបស់ប្រព័ន្ធ (Apertium) · គូភាសាត្រូវបានដំឡើងជាកញ្ចប់ប្រព័ន្ធ</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>ភាសារបស់ម៉ាស៊ីនបកប្រែប្រព័ន្ធ គឺជាគូភាសា Apertium ដែលបានដំឡើងនៅលើកុំព្យូទ័រនេះ។ សូមពិនិត្យគុណភាពរបស់ Hunyuan ជាមួយអត្ថបទផ្ទាល់ខ្លួនរបស់អ្នក។</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>ការបកប្រែរបស់ប្រព័ន្ធ (Apertium) មិនគាំទ្រគូភាសានេះទេ ឬភាសាប្រភព និងភាសាគោលដៅដូចគ្នា។ សូមកែសម្រួលការកំណត់ភាសា។</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ហូឡង់</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ហ្វីលីពីន</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>ព័រទុយហ្គាល់</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>អេស្ប៉ាញ</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>ការកំណត់</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>ការកំណត់…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>បានបោះបង់ការសម្គាល់។</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>អត្ថបទដែលបានសម្គាល់អាចមានកំហុស។ សូមពិនិត្យវា រួចចុច “បកប្រែ”។</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>រោគវិនិច្ឆ័យ</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>បកប្រែទៅជា</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ការបកប្រែ</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ការបកប្រែនឹងបង្ហាញនៅទីនេះ</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>សូមទាញយកម៉ូដែល Hy-MT2 Q4 ជាមុនសិន បន្ទាប់មកចាប់ផ្ដើមបកប្រែ។</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ជ្រើសរើសអត្ថបទក្នុងកម្មវិធី បន្ទាប់មកចុចរូបតំណាង Tolvi នៅក្នុងថាសប្រព័ន្ធលើបន្ទះ។</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>សូមបញ្ចូលអត្ថបទប្រភព។</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>សូមបញ្ចូលអត្ថបទ ហើយដំណើរការយ៉ាងហោចណាស់ម្ដង។</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>បានបោះបង់ការអាន។</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>កម្មវិធីប្រភព ឬក្ដារតម្បៀតខ្ទាស់បានផ្លាស់ប្ដូរពេលកំពុងអាន ដូច្នេះការអានត្រូវបានបញ្ឈប់។ សូមត្រឡប់ទៅកម្មវិធីវិញ ហើយជ្រើសរើសអត្ថបទម្ដងទៀត។</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>បកប្រែដោយស្វ័យប្រវត្តិបន្ទាប់ពីអានការជ្រើសរើស</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>វៀតណាម</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>ប្រព័ន្ធ</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>រំលងកំណែនេះ</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>បច្ចុប្បន្នភាពកម្មវិធី</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>ភាពងាយស្រួល</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ការបញ្ចូល</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>ការដំណើរការបានបរាជ័យ៖ </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>ការដំណើរការបានបរាជ័យ៖ %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>ចាកចេញពី Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>អត្ថបទដែលបានជ្រើសរើស</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>បានអានការជ្រើសរើស។ ចុច “បកប្រែ” ដើម្បីចាប់ផ្ដើម។</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>ការបកប្រែការជ្រើសរើស</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>ផ្លូវកាត់សម្រាប់បកប្រែការជ្រើសរើស</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>សូមចាប់ផ្ដើម Tolvi ឡើងវិញ ដើម្បីប្រើកំណែថ្មី។</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>ពិនិត្យម្ដងទៀត</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>ពិនិត្យសិទ្ធិម្ដងទៀត</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>អានការជ្រើសរើសម្ដងទៀត</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>ជ្រើសរើសផ្ទៃផ្សេងទៀត</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>អារ៉ាប់</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>គោលការណ៍ឯកជនភាព</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>ត្រូវការសិទ្ធិភាពងាយស្រួល។ ចុច “បើកការកំណត់ភាពងាយស្រួល” បើកបច្ចេកវិទ្យាជំនួយសម្រាប់ Tolvi បន្ទាប់មកត្រឡប់ទៅកម្មវិធីវិញ ហើយជ្រើសរើសអត្ថបទម្ដងទៀត។</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>កូរ៉េ</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>ការប្រើលើកដំបូងត្រូវការការទាញយក។ បន្ទាប់មក អ្នកអាចបកប្រែក្រៅបណ្ដាញបាន។ ក្នុងការសាកល្បង ម៉ូដែលបានប្រើអង្គចងចាំប្រហែល 2,5 GB។ ការប្រើប្រាស់ជាក់ស្ដែងអាចខុសគ្នា។</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>ម៉ារ៉ាធី</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>ម៉ាឡេ</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>ខ្មែរ</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>បិទតាមលំនាំដើម។ នៅពេលបើក មានតែប្រភេទនៃការគាំង កំណែកម្មវិធី និង Linux ស្ថាបត្យកម្ម CPU និងទីតាំងក្នុងជង់កូដរបស់កម្មវិធីប៉ុណ្ណោះដែលត្រូវបានផ្ញើ។</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>ម៉ាស៊ីនបកប្រែលំនាំដើម</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ជ្រើសរើសអត្ថបទក្នុងកម្មវិធី បន្ទាប់មកចុច %@។</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ជ្រើសរើសអត្ថបទក្នុងកម្មវិធី បន្ទាប់មកជ្រើស «បកប្រែអត្ថបទដែលបានជ្រើសរើស» ពីម៉ឺនុយ «បកប្រែ» នៃបង្អួចមេ។</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi មួយទៀតកំពុងទាញយកម៉ូដែលនេះ។</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ការទាញយកបានផ្អាក៖ គ្មានទិន្នន័យមកដល់យូរហើយ។ ផ្នែកដែលបានទាញយករួចត្រូវបានរក្សាទុក អ្នកអាចបន្តបាន។</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ការទាញយកត្រូវបានរំខាន។ ផ្នែកដែលបានទាញយករួចត្រូវបានរក្សាទុក អ្នកអាចបន្តបាន។</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ការទាញយកត្រូវបានផ្អាក។ ផ្នែកដែលបានទាញយករួចត្រូវបានរក្សាទុក អ្នកអាចបន្តបាន។</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>បន្តទាញយក (បានទាញយក %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>លុបផ្នែកដែលបានទាញយក</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/វិនាទី · នៅសល់តិចជាង 1 នាទី</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/វិនាទី · នៅសល់ប្រហែល %lld នាទី</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>ការសរសេរឡើងវិញត្រូវការម៉ូដែលមូលដ្ឋានដែលអាចដំណើរការបាន៖ សូមទាញយក ឬនាំចូលម៉ូដែល Hy-MT2 Q4 ជាមុនសិន។</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>ការសរសេរឡើងវិញត្រូវការម៉ូដែលមូលដ្ឋានដែលអាចដំណើរការបាន៖ ការដំឡើងនេះមិនមានកម្មវិធីដំណើរការមូលដ្ឋានទេ ហើយរកមិនឃើញ llama-server របស់ប្រព័ន្ធ (%@)។</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>ផ្ទៃតុ (ឬកម្មវិធីផ្សេង) កំពុងប្រើ Ctrl+Alt+T រួចហើយ; ផ្ទៃតុជាច្រើនប្រើវាដើម្បីបើកទែមីណាល់។ សូមជ្រើស Ctrl+Alt+ដកឃ្លា ជំនួសវិញ។</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>ផ្ទៃតុ (ឬកម្មវិធីផ្សេង) កំពុងប្រើ Ctrl+Alt+ដកឃ្លា រួចហើយ។ សូមជ្រើស Ctrl+Alt+T ជំនួសវិញ។</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>ការបកប្រែក្រៅបណ្ដាញរបស់ប្រព័ន្ធ (Apertium) មិនគាំទ្រភាសាដែលបានជ្រើសរើសទេ។ ទាញយកម៉ូដែល Hy-MT2 Q4 ដើម្បីបកប្រែដោយម៉ូដែលមូលដ្ឋាន៖</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>ការបកប្រែក្រៅបណ្ដាញរបស់ប្រព័ន្ធ (Apertium) មិនគាំទ្រភាសាដែលបានជ្រើសរើសទេ។ ម៉ូដែលមូលដ្ឋាន Hy-MT2 Q4 អាចបកប្រែបាន៖</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>ការបកប្រែក្រៅបណ្ដាញរបស់ប្រព័ន្ធ (Apertium) មិនគាំទ្រភាសាដែលបានជ្រើសរើសទេ។ ជ្រើសរើសភាសាដែលវាគាំទ្រ៖</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>បកប្រែដោយម៉ូដែលមូលដ្ឋាន</translation>
    </message>
</context>
</TS>
