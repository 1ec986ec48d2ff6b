<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Системное выделение</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Выделение скопировано автоматически (буфер обмена обновлён)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f мс</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Системное выделение</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Выделение скопировано автоматически (буфер обмена обновлён)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (не входит в эту установку)</translation>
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
        <translation>1. Откройте раздел «Специальные возможности» в настройках рабочего окружения.
2. Включите вспомогательные технологии, чтобы Tolvi мог читать выделенный текст.
3. Если Tolvi по-прежнему не может прочитать текст, выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Локальная модель используется другим экземпляром Tolvi. Закройте его и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Не удалось проверить порт локальной модели.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Не удалось создать учётные данные для локальной среды выполнения.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Не удалось открыть файл блокировки локальной среды выполнения.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Неформальный</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Формальный</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Файл JSON экспортирован.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Локальная модель Hy-MT2 не готова. Откройте настройки и запустите локальную модель.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Локальная модель не перешла в состояние готовности за 120 секунд.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Не удалось остановить локальную модель. Закройте Tolvi и повторите попытку.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Локальная модель завершила работу во время запуска. См. файл hymt-server.log в папке данных Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Не удалось проверить подпись встроенной среды выполнения. Переустановите Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Встроенная среда выполнения не прошла проверку. Переустановите Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Корректура</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Выбранная модель отсутствует или не прошла проверку контрольной суммы</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Облегчённая модель поставляется только со встроенной локальной средой выполнения, которой нет в этой установке. Выберите модель Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Порт локальной модели занят. Остановите другую службу локальной модели и повторите попытку.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ загружен и проверен.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Доступна версия Tolvi %@; у вас установлена %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ — последняя доступная версия.</translation>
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
        <translation>Ctrl+Alt+Пробел</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Загрузка отменена. Можно загрузить снова.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Загрузить модель (1,13 ГБ)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>О программе Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Когда всё будет готово, работу можно проверить без подключения к сети. При первом использовании может потребоваться загрузка языковых ресурсов.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Анонимные отчёты о сбоях (необязательно)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Исходные веса (сохранены)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Исходное приложение</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Исходный язык</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Исходный язык и язык перевода совпадают. Выберите другой язык перевода.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна новая версия Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Гуджарати</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Доступна, не используется</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Изображение · Язык распознавания: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Изображение слишком большое для распознавания.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Показать модели в файловом менеджере</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Выделите текст в любом приложении и нажмите сочетание клавиш, чтобы открыть окно перевода.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Открыть примечания к выпуску в браузере</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Копировать перефразированный текст</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Копировать перевод</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Бенгальский</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Выполнено измерений: %ld. Экспортируйте JSON, чтобы увидеть каждый исходный текст и его перевод.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Экспериментальное перефразирование с помощью Hy-MT2. Убедитесь, что смысл не изменился.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Текст в полях ввода пароля никогда не считывается.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Импортировать модель…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Экспортировать JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Ошибка экспорта: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Ошибка экспорта: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Перетащите сюда модели GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Не предоставлено</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Область экрана · Язык распознавания: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Сочетание клавиш для перевода области экрана</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Импортирована, пока не используется средой выполнения</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Найдена локальная модель. Она будет проверена при запуске.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Предоставлено</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Установлена последняя версия</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Справка и конфиденциальность</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Канал обновлений не настроен: это локальная сборка.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Это уведомление не исчезнет, пока не будет предоставлен доступ; доступ проверяется повторно автоматически.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Включите специальные возможности, чтобы переводить текст, выделенный в других приложениях</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Движок вернул пустой перевод. Отчёт об успешном выполнении не создан.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Текущий язык недоступен</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Неотправленные отчёты старше 7 дней удаляются при следующей обработке отчётов приложением. Если отключить эту функцию, отправка будет отменена, а неотправленные отчёты — удалены; уже доставленные отчёты отозвать нельзя. Сетевая служба обрабатывает IP-адреса, но не сохраняет их ни в отчётах, ни в журналах доступа.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Возможно, это сочетание клавиш занято другим приложением (%ld). Выберите другое.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Сочетание клавиш недоступно.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Открыть настройки специальных возможностей</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Отправка отчётов отключена, но не удалось удалить неотправленные локальные отчёты. Проверьте права доступа к файлам, затем перезапустите приложение и повторите попытку.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Отчёты никогда не содержат исходного текста, переводов, выделенного текста, содержимого буфера обмена, адресов электронной почты, идентификаторов устройств, имён пользователей или путей к файлам.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Обведите мышью текст для перевода · Enter — весь экран · Esc — отмена</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Нажмите сочетание клавиш и обведите мышью текст на экране, чтобы распознать и перевести его: для изображений и текста, который нельзя выделить.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Поведение и запуск</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Текст распознан. Нажмите «Перевести», чтобы начать.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Модулю распознавания текста не удалось загрузить языковые данные. Переустановите пакеты языковых данных tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Распознавание текста заняло слишком много времени. Выберите область поменьше и повторите попытку.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Не удалось сделать снимок экрана.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Не удалось изменить автозапуск при входе в систему: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Не удалось изменить автозапуск при входе в систему: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Не удалось сохранить настройки: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Не удалось сохранить настройки: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Не удалось отслеживать сочетание клавиш (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Не удаётся прочитать это изображение.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Показать главное окно</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Обновление передано установщику программ рабочего окружения.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Готово к установке</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Обновление установлено</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Модель с таким именем уже существует. Переместите её в другое место и загрузите снова.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Локальные модели</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Локальная служба инференса вернула HTTP %ld. Отчёт об успешном выполнении не создан.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Локальная служба запустила модель, отличную от выбранной модели Hy-MT2. Перевод остановлен.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Распознавание без сети: изображение не покидает этот компьютер</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Показать файлы модели</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Ошибка проверки: переместите этот файл модели из папки моделей, обновите список и загрузите модель снова.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Назначено рабочим окружением: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Рабочее окружение отклонило снимок экрана. Разрешите Tolvi делать снимки экрана в настройках конфиденциальности рабочего окружения и повторите попытку.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Рабочее окружение не назначило сочетание клавиш. Выберите его снова или назначьте в настройках клавиатуры рабочего окружения.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Не удалось загрузить модель. Проверьте подключение к сети и повторите попытку.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Модель загружена. Можно начинать переводить.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Файл модели имеет неверный размер. Загрузите его снова.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Размер файла модели — около %@; для её работы дополнительно потребуется оперативная память. Запуск приложения при входе в систему не запускает службу модели.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Для обновления модели нужно проверить совместимость новых весов со средой выполнения инференса; пока используется проверенная версия %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Модель не завершила вывод штатно — возможно, достигнут предел длины. Не засчитано как успешный перевод.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Модель не прошла проверку. Загрузите её снова.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Модель вернула пустой перевод. Не засчитано как успешный перевод.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Загрузка модели…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Получение текста из исходного приложения</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Подготовка движка перевода</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Подготовка языковых ресурсов и запуск…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Установка обновления…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Проверка обновления…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Проверка модели…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Поиск обновлений…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Проверка локальной модели и перевод…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Перефразирование исходного текста</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Создание перевода</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Получение выделенного текста…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Чтение выделенного текста в исходном приложении…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Чтение выделенного текста…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Чтение выделения</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>В эту установку не входит облегчённая 1,25-битная модель, поэтому доступна только модель Q4: после её загрузки или импорта модель запускается системным llama-server (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Это приложение пока не поддерживает выбранный язык перевода для Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Это рабочее окружение не предоставляет приложениям глобальные сочетания клавиш. В настройках клавиатуры рабочего окружения назначьте сочетание клавиш действию «Перевести область экрана» или команде tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Это рабочее окружение не предоставляет приложениям глобальные сочетания клавиш. В настройках клавиатуры рабочего окружения назначьте сочетание клавиш действию «Перевести выделенный текст» или команде tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Это рабочее окружение не позволяет приложениям делать снимки экрана, поэтому перевести область экрана невозможно.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Нет исходного приложения, из которого можно прочитать текст. Вернитесь в приложение, выделите текст, затем нажмите на значок Tolvi в системном лотке панели.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Текст не распознан.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Не удалось прочитать выделенный текст. Это рабочее окружение не допускает автоматического копирования: выделите текст в приложении с поддержкой специальных возможностей или скопируйте его и переведите в главном окне.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Не удалось прочитать выделенный текст. Возможно, приложение не предоставляет доступ к выделению или не реагирует на автоматическое копирование. Выделите текст снова и повторите попытку.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Тамильский</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Перефразирование пока поддерживает только китайский и английский. Вводите законченные предложения.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Перефразированный текст</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Стиль перефразирования</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Перефразирование (экспериментально)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Локальная модель</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Модель Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Модель Hunyuan остановлена</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Модель Hunyuan запущена</translation>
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
        <translation>Модель Hunyuan работает</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Версия и обновления</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Язык перевода изменён.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Офлайн-переводчик для рабочего стола.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Установить сейчас</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Ожидание подтверждения системы. Разрешите работу этого приложения в списке автозапуска.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Ожидание перевода</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Результат мог исказить смысл и был заблокирован. Повторите попытку.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Ошибка кодирования: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Ошибка кодирования: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Нет данных распознавания текста для этого языка. Установите пакет Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Перевод завершён.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Перевести область экрана…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Движок перевода</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Держать окно перевода поверх других окон</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Параметры перевода изменены. Выполните перевод снова с текущими параметрами.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Перевести выделенный текст</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Перевести выделение</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Автоматически загружать и устанавливать обновления</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Автоматически проверять наличие обновлений</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Автоматическое определение</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Системный офлайн-перевод (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Системный офлайн-перевод (Apertium) · языковые пары устанавливаются как системные пакеты</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Языки системного движка — это языковые пары Apertium, установленные на этом компьютере. Оцените качество Hunyuan на собственных текстах.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Системный перевод (Apertium) не поддерживает эту языковую пару, либо исходный язык и язык перевода совпадают. Измените языковые настройки.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Филиппинский</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Распознавание отменено.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Распознанный текст может содержать ошибки. Проверьте его и нажмите «Перевести».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Перевести на</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Здесь появится перевод</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Сначала загрузите модель Hy-MT2 Q4, затем начинайте переводить.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Выделите текст в приложении, затем нажмите на значок Tolvi в системном лотке панели.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Введите исходный текст.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Введите текст и выполните хотя бы один запуск.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Чтение отменено.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Во время чтения изменилось исходное приложение или содержимое буфера обмена, поэтому чтение остановлено. Вернитесь в приложение и снова выделите текст.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Автоматически переводить после чтения выделения</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление программ</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Входной текст</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Ошибка запуска: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Ошибка запуска: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Выйти из Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Выделенный текст</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Выделение прочитано. Нажмите «Перевести», чтобы начать.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Перевод выделения</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Сочетание клавиш для перевода выделения</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Перезапустите Tolvi, чтобы использовать новую версию.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Проверить разрешение снова</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Прочитать выделение снова</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Выбрать другую область</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Необходим доступ к специальным возможностям. Нажмите «Открыть настройки специальных возможностей», включите вспомогательные технологии для Tolvi, затем вернитесь в приложение и снова выделите текст.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>При первом использовании требуется загрузка. После этого переводить можно без подключения к сети. При тестировании модель использовала около 2,5 ГБ памяти; фактический расход может отличаться.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Маратхи</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Кхмерский</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>По умолчанию выключено. Если включено, отправляются только тип сбоя, версии приложения и Linux, архитектура процессора и позиции в стеке вызовов кода приложения.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Движок по умолчанию</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Выделите текст в приложении, затем нажмите %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Выделите текст в приложении, затем выберите «Перевести выделенный текст» в меню «Перевести» главного окна.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Эту модель уже загружает другой экземпляр Tolvi.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Загрузка прервана: данные долго не поступали. Загруженная часть сохранена, можно продолжить.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Загрузка прервана. Загруженная часть сохранена, можно продолжить.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Загрузка приостановлена. Загруженная часть сохранена, можно продолжить.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Продолжить загрузку (загружено %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Удалить загруженную часть</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/с · осталось меньше минуты</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/с · осталось около %lld мин</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Для перефразирования нужна локальная модель, которую можно запустить: сначала загрузите или импортируйте модель Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Для перефразирования нужна локальная модель, которую можно запустить: в этой установке нет локальной среды выполнения, а системный llama-server (%@) не найден.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Сочетание Ctrl+Alt+T уже занято рабочим столом (или другим приложением); во многих средах оно открывает терминал. Выберите вместо него Ctrl+Alt+Пробел.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Сочетание Ctrl+Alt+Пробел уже занято рабочим столом (или другим приложением). Выберите вместо него Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Системный офлайн-перевод (Apertium) не поддерживает выбранные языки. Загрузите модель Hy-MT2 Q4, чтобы переводить их локальной моделью:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Системный офлайн-перевод (Apertium) не поддерживает выбранные языки. Локальная модель Hy-MT2 Q4 может их перевести:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Системный офлайн-перевод (Apertium) не поддерживает выбранные языки. Выберите поддерживаемые языки:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Перевести локальной моделью</translation>
    </message>
</context>
</TS>
