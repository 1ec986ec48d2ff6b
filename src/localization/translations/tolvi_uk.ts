<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Системне виділення</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Виділене скопійовано автоматично (буфер обміну оновлено)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f мс</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Системне виділення</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Виділене скопійовано автоматично (буфер обміну оновлено)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (не входить до цієї інсталяції)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld с</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld пт</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Відкрийте розділ «Спеціальні можливості» в налаштуваннях робочого середовища.
2. Увімкніть допоміжні технології, щоб Tolvi міг читати виділений текст.
3. Якщо Tolvi досі не може прочитати текст, вийдіть із системи та увійдіть знову.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Локальну модель використовує інший екземпляр Tolvi. Закрийте його та повторіть спробу.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Не вдалося перевірити порт локальної моделі.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Не вдалося створити облікові дані для локального середовища виконання.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Не вдалося відкрити файл блокування локального середовища виконання.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Неформальний</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Формальний</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Файл JSON експортовано.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Локальна модель Hy-MT2 не готова. Відкрийте налаштування й запустіть локальну модель.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Локальна модель не перейшла в стан готовності протягом 120 секунд.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Не вдалося зупинити локальну модель. Закрийте Tolvi та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Локальна модель завершила роботу під час запуску. Перегляньте файл hymt-server.log у теці даних Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Не вдалося перевірити підпис вбудованого середовища виконання. Перевстановіть Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Вбудоване середовище виконання не пройшло перевірку. Перевстановіть Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Коректура</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Вибрана модель відсутня або не пройшла перевірку контрольної суми</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Полегшена модель постачається лише з вбудованим локальним середовищем виконання, якого немає в цій інсталяції. Виберіть модель Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Порт локальної моделі зайнятий. Зупиніть іншу службу локальної моделі та повторіть спробу.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ завантажено й перевірено.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Доступна версія Tolvi %@; у вас встановлено %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ — найновіша доступна версія.</translation>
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
        <translation>Ctrl+Alt+Пробіл</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Завантаження скасовано. Можна завантажити знову.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Завантажити модель (1,13 ГБ)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Поміняти мови місцями</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Про Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Коли все буде готово, роботу можна перевірити без підключення до мережі. Під час першого використання може знадобитися завантажити мовні ресурси.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Оновити список</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Анонімні звіти про збої (необов’язково)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Початкові ваги (збережено)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Застосунок-джерело</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Мова оригіналу</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Мова оригіналу та мова перекладу однакові. Виберіть іншу мову перекладу.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна нова версія Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Скасувати завантаження</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Гуджараті</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Доступна, не використовується</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Запустити</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Зображення · Мова розпізнавання: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Зображення завелике для розпізнавання.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Показати моделі у файловому менеджері</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Виділіть текст у будь-якому застосунку й натисніть комбінацію клавіш, щоб відкрити вікно перекладу.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Переглянути примітки до випуску в браузері</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Копіювати перефразований текст</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Копіювати переклад</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Бенгальська</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Встановити оновлення</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Виконано вимірювань: %ld. Експортуйте JSON, щоб переглянути кожен оригінал і його переклад.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Експериментальне перефразування за допомогою Hy-MT2. Перевірте, чи не змінився зміст.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Текст у полях для паролів ніколи не зчитується.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Імпортувати модель…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Експортувати JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Помилка експорту: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Помилка експорту: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Перетягніть сюди моделі GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Не надано</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Не перевірено</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Область екрана · Мова розпізнавання: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Комбінація клавіш для перекладу області екрана</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Імпортовано, ще не використовується середовищем виконання</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Знайдено локальну модель. Її буде перевірено під час запуску.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Надано</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>У вас найновіша версія</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Довідка та конфіденційність</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Канал оновлень не налаштовано: це локально зібрана версія.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Це сповіщення залишатиметься, доки не буде надано доступ; доступ автоматично перевіряється повторно.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Увімкніть спеціальні можливості, щоб перекладати текст, виділений в інших застосунках</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Рушій повернув порожній переклад. Звіт про успішне виконання не створено.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Використовується</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Поточна мова недоступна</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Невідправлені звіти, старші за 7 днів, видаляються під час наступної обробки звітів застосунком. Якщо вимкнути цей параметр, надсилання буде скасовано, а невідправлені звіти — видалено; уже доставлені звіти відкликати неможливо. Мережева служба обробляє IP-адреси, але не зберігає їх ні у звітах, ні в журналах доступу.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Можливо, цю комбінацію клавіш уже використовує інший застосунок (%ld). Виберіть іншу.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Комбінація клавіш недоступна.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Відкрити налаштування спеціальних можливостей</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Надсилання звітів вимкнено, але не вдалося видалити невідправлені локальні звіти. Перевірте права доступу до файлів, потім перезапустіть застосунок і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Звіти ніколи не містять тексту оригіналу, перекладів, виділеного тексту, вмісту буфера обміну, адрес електронної пошти, ідентифікаторів пристроїв, імен користувачів чи шляхів до файлів.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Обведіть мишею текст для перекладу · Enter — увесь екран · Esc — скасувати</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Натисніть комбінацію клавіш і обведіть мишею текст на екрані, щоб розпізнати й перекласти його: для зображень і тексту, який не можна виділити.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Поведінка та запуск</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Не вдалося виконати операцію</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Текст розпізнано. Натисніть «Перекласти», щоб почати.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Модулю розпізнавання тексту не вдалося завантажити мовні дані. Перевстановіть пакети мовних даних tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Розпізнавання тексту тривало надто довго. Виберіть меншу область і повторіть спробу.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Не вдалося зробити знімок екрана.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Не вдалося змінити автозапуск під час входу в систему: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Не вдалося змінити автозапуск під час входу в систему: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Не вдалося зберегти налаштування: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Не вдалося зберегти налаштування: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Не вдалося відстежувати комбінацію клавіш (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Не вдається прочитати це зображення.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Показати головне вікно</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Оновлення передано встановлювачу програм робочого середовища.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Готово до встановлення</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Оновлення встановлено</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Модель із такою назвою вже існує. Перемістіть її в інше місце й завантажте знову.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Локальні моделі</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Локальна служба інференсу повернула HTTP %ld. Звіт про успішне виконання не створено.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Локальна служба запустила іншу модель, ніж вибрана модель Hy-MT2. Переклад зупинено.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Розпізнавання без мережі: зображення не залишає цей комп’ютер</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Показати файли моделі</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Помилка перевірки: перемістіть цей файл моделі з теки моделей, оновіть список і завантажте модель знову.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Призначено робочим середовищем: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Робоче середовище відхилило знімок екрана. Дозвольте Tolvi робити знімки екрана в налаштуваннях конфіденційності робочого середовища й повторіть спробу.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Робоче середовище не призначило комбінацію клавіш. Виберіть її знову або призначте в налаштуваннях клавіатури робочого середовища.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Перевірити наявність оновлень…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Не вдалося завантажити модель. Перевірте підключення до мережі й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Модель завантажено. Можна починати перекладати.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Файл моделі має неправильний розмір. Завантажте його знову.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Розмір файлу моделі — близько %@; пам’ять для її роботи потрібна додатково. Запуск застосунку під час входу в систему не запускає службу моделі.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Для оновлення моделі потрібно перевірити сумісність нових ваг із середовищем виконання інференсу; наразі використовується перевірена версія %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Модель не завершила виведення штатно — можливо, досягнуто обмеження довжини. Не зараховано як успішний переклад.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Модель не пройшла перевірку. Завантажте її знову.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Модель повернула порожній переклад. Не зараховано як успішний переклад.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Завантаження оновлення…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Завантаження моделі…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Отримання тексту із застосунку-джерела</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Підготовка рушія перекладу</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Підготовка мовних ресурсів і запуск…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Встановлення оновлення…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Перевірка оновлення…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Перевірка моделі…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Пошук оновлень…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Перевірка локальної моделі та переклад…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Перефразування оригіналу</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Створення перекладу</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Отримання виділеного тексту…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Розпізнавання тексту</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Розпізнавання тексту…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Читання виділеного тексту в застосунку-джерелі…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Читання виділеного тексту…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Читання виділення</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Ця інсталяція не містить полегшеної 1,25-бітної моделі, тому працювати може лише модель Q4: після її завантаження або імпорту модель запускає системний llama-server (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Цей застосунок поки що не підтримує вибрану мову перекладу для Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Це робоче середовище не надає застосункам глобальних комбінацій клавіш. У налаштуваннях клавіатури робочого середовища призначте комбінацію клавіш дії «Перекласти область екрана» або команді tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Це робоче середовище не надає застосункам глобальних комбінацій клавіш. У налаштуваннях клавіатури робочого середовища призначте комбінацію клавіш дії «Перекласти виділений текст» або команді tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Це робоче середовище не дозволяє застосункам робити знімки екрана, тому перекласти область екрана неможливо.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Немає застосунку-джерела, з якого можна прочитати текст. Поверніться до застосунку, виділіть текст, а потім клацніть значок Tolvi в системному лотку панелі.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Текст не розпізнано.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Не вдалося прочитати виділений текст. Це робоче середовище не дозволяє автоматичного копіювання: виділіть текст у застосунку з підтримкою спеціальних можливостей або скопіюйте його й перекладіть у головному вікні.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Не вдалося прочитати виділений текст. Можливо, застосунок не надає доступу до виділення або не реагує на автоматичне копіювання. Виділіть текст ще раз і повторіть спробу.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Перська</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Тамільська</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Перефразування поки що підтримує лише китайську та англійську. Вводьте повні речення.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Перефразований текст</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Стиль перефразування</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Перефразування (експериментально)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Локальна модель</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Модель Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Модель Hunyuan зупинено</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Модель Hunyuan запущено</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Модель Hunyuan не готова</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Модель Hunyuan не запущена</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Модель Hunyuan працює</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Версія та оновлення</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Мова перекладу</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Мову перекладу змінено.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Офлайн-перекладач для робочого столу.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Встановити зараз</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Очікування схвалення системи. Дозвольте роботу цього застосунку в списку автозапуску.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Очікування перекладу</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Результат міг змінити зміст, тому його заблоковано. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Бірманська</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Помилка кодування: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Помилка кодування: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Немає даних розпізнавання тексту для цієї мови. Установіть пакет Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перекласти</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Переклад завершено.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Перекласти область екрана…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Рушій перекладу</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Тримати вікно перекладу поверх інших вікон</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Параметри перекладу змінено. Перекладіть знову з поточними параметрами.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Перекласти виділений текст</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Перекласти виділення</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Автоматично завантажувати та встановлювати оновлення</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Автоматично перевіряти наявність оновлень</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Автоматичне визначення</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Автовизначення</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Системний офлайн-переклад (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Системний офлайн-переклад (Apertium) · мовні пари встановлюються як системні пакунки</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Мови системного рушія — це мовні пари Apertium, встановлені на цьому комп’ютері. Перевірте якість Hunyuan на власних текстах.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Системний переклад (Apertium) не підтримує цю мовну пару, або мова оригіналу й мова перекладу однакові. Змініть мовні налаштування.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Філіппінська</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Розпізнавання скасовано.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Розпізнаний текст може містити помилки. Перевірте його й натисніть «Перекласти».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Перекласти на</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Тут з’явиться переклад</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Спершу завантажте модель Hy-MT2 Q4, а потім починайте перекладати.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Виділіть текст у застосунку, а потім клацніть значок Tolvi в системному лотку панелі.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Введіть текст оригіналу.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Введіть текст і виконайте хоча б один запуск.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Читання скасовано.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Під час читання змінився застосунок-джерело або вміст буфера обміну, тому читання зупинено. Поверніться до застосунку й виділіть текст знову.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Автоматично перекладати після читання виділення</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>В’єтнамська</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Вхідний текст</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Помилка запуску: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Помилка запуску: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Вийти з Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Виділений текст</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Виділення прочитано. Натисніть «Перекласти», щоб почати.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Переклад виділення</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Комбінація клавіш для перекладу виділення</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Перезапустіть Tolvi, щоб використовувати нову версію.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Перевірити дозвіл знову</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Прочитати виділення знову</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Вибрати іншу область</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Потрібен доступ до спеціальних можливостей. Натисніть «Відкрити налаштування спеціальних можливостей», увімкніть допоміжні технології для Tolvi, а потім поверніться до застосунку й виділіть текст знову.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Для першого використання потрібне завантаження. Після цього перекладати можна без підключення до мережі. Під час тестування модель використовувала близько 2,5 ГБ пам’яті; фактичне використання може відрізнятися.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Маратхі</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Малайська</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Кхмерська</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Типово вимкнено. Якщо ввімкнено, надсилаються лише тип збою, версії застосунку та Linux, архітектура процесора й позиції у стеку викликів коду застосунку.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Типовий рушій</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Виділіть текст у застосунку, а потім натисніть %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Виділіть текст у застосунку, а потім виберіть «Перекласти виділений текст» у меню «Перекласти» головного вікна.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Цю модель уже завантажує інший екземпляр Tolvi.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Завантаження перервано: дані довго не надходили. Завантажену частину збережено, можна продовжити.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Завантаження перервано. Завантажену частину збережено, можна продовжити.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Завантаження призупинено. Завантажену частину збережено, можна продовжити.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Продовжити завантаження (завантажено %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Видалити завантажену частину</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/с · залишилося менше хвилини</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/с · залишилося близько %lld хв</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Для перефразування потрібна локальна модель, яку можна запустити: спершу завантажте або імпортуйте модель Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Для перефразування потрібна локальна модель, яку можна запустити: у цьому встановленні немає локального середовища виконання, а системний llama-server (%@) не знайдено.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Сполучення Ctrl+Alt+T уже використовує стільниця (або інша програма); у багатьох середовищах воно відкриває термінал. Виберіть натомість Ctrl+Alt+Пробіл.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Сполучення Ctrl+Alt+Пробіл уже використовує стільниця (або інша програма). Виберіть натомість Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Системний офлайн-переклад (Apertium) не підтримує вибрані мови. Завантажте модель Hy-MT2 Q4, щоб перекладати їх локальною моделлю:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Системний офлайн-переклад (Apertium) не підтримує вибрані мови. Локальна модель Hy-MT2 Q4 може їх перекласти:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Системний офлайн-переклад (Apertium) не підтримує вибрані мови. Виберіть мови, які він підтримує:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Перекласти локальною моделлю</translation>
    </message>
</context>
</TS>
