<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Selección del sistema</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Selección copiada automáticamente (portapapeles actualizado)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Selección del sistema</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Selección copiada automáticamente (portapapeles actualizado)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (no incluido en esta instalación)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Abra la página Accesibilidad de la configuración del escritorio.
2. Active las tecnologías de asistencia para que Tolvi pueda leer el texto seleccionado.
3. Si Tolvi sigue sin poder leer el texto, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Otra instancia de Tolvi está usando el modelo local. Ciérrela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>No se puede comprobar el puerto del modelo local.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>No se pueden generar las credenciales del entorno de ejecución local.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>No se puede abrir el archivo de bloqueo del entorno de ejecución local.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informal</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON exportado.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 local no está listo. Abra Configuración e inicie el modelo local.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>El modelo local no estuvo listo en 120 segundos.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>El modelo local no se detuvo. Salga de Tolvi y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>El modelo local se cerró durante el inicio. Consulte hymt-server.log en la carpeta de datos de Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Error en la verificación de la firma del entorno de ejecución integrado. Vuelva a instalar Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Error en la verificación del entorno de ejecución integrado. Vuelva a instalar Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>El modelo seleccionado no existe o no ha superado la verificación de la suma de comprobación</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>El modelo ligero solo se incluye con un entorno de ejecución local integrado, que esta instalación no tiene. Elija el modelo Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>El puerto del modelo local está en uso. Detenga el otro servicio de modelo local y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ se ha descargado y verificado.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ está disponible; tiene instalada la versión %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ es la versión más reciente disponible.</translation>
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
        <translation>Ctrl+Alt+Espacio</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Descarga cancelada. Puede volver a iniciar la descarga.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Descargar modelo (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Acerca de Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Cuando esté listo, podrá comprobarlo sin conexión. El primer uso puede requerir la descarga de recursos de idioma.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Informes de fallos anónimos (opcional)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Pesos originales (conservados)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Aplicación de origen</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Idioma de origen</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Los idiomas de origen y de destino son el mismo. Elija otro idioma de destino.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Hay una nueva versión de Tolvi disponible</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Guyaratí</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Disponible, sin usar</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Imagen · Idioma de reconocimiento: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>La imagen es demasiado grande para reconocerla.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Mostrar modelos en el gestor de archivos</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Seleccione texto en cualquier aplicación y pulse el atajo de teclado para abrir la ventana de traducción.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Ver las notas de la versión en un navegador</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Copiar texto reformulado</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copiar traducción</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengalí</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Se han completado %ld mediciones. Exporte el JSON para ver cada texto original y su traducción.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Reformulación experimental con Hy-MT2. Compruebe que el significado no ha cambiado.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>El texto de los campos de contraseña nunca se lee.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Importar modelo…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Error al exportar: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Error al exportar: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Suelte aquí los modelos GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>No concedido</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Región de la pantalla · Idioma de reconocimiento: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Atajo para traducir una región de la pantalla</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importado, el entorno de ejecución aún no lo usa</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Se ha encontrado un modelo local. Se verificará al iniciarlo.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Tiene la versión más reciente</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Ayuda y privacidad</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>No hay ningún canal de actualización configurado; esta es una versión compilada localmente.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Este aviso permanecerá hasta que se conceda el acceso; se vuelve a comprobar automáticamente.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Active la accesibilidad para traducir el texto seleccionado en otras aplicaciones</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>El motor devolvió una traducción vacía. No se ha generado ningún informe de éxito.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Idioma actual no disponible</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Los informes pendientes de más de 7 días se descartan la próxima vez que la aplicación procesa los informes. Al desactivar esta opción se cancela el envío y se eliminan los informes pendientes; los informes ya entregados no se pueden retirar. El servicio de red procesa las direcciones IP, pero no las almacena en los informes ni en los registros de acceso.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Es posible que otra aplicación esté usando el atajo de teclado (%ld). Elija otro.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>El atajo de teclado no está disponible.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Abrir configuración de accesibilidad</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>El envío de informes está desactivado, pero no se han podido eliminar los informes locales pendientes. Compruebe los permisos de los archivos, reinicie la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Los informes nunca incluyen texto original, traducciones, texto seleccionado, contenido del portapapeles, direcciones de correo electrónico, identificadores de dispositivos, nombres de usuario ni rutas de archivos.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Arrastre sobre el texto que desea traducir · Intro: toda la pantalla · Esc: cancelar</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Pulse el atajo y arrastre sobre un texto de la pantalla para reconocerlo y traducirlo: para imágenes y textos que no se pueden seleccionar.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Comportamiento e inicio</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Error en la operación</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Texto reconocido. Haga clic en «Traducir» para empezar.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>El motor de reconocimiento de texto no pudo cargar sus datos de idioma. Reinstale los paquetes de datos de idioma de tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>El reconocimiento de texto tardó demasiado. Elija una región más pequeña y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>No se pudo capturar la pantalla.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>No se puede cambiar la apertura al iniciar sesión: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>No se puede cambiar la apertura al iniciar sesión: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>No se puede guardar la configuración: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>No se puede guardar la configuración: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>No se puede detectar el atajo de teclado (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>No se puede leer esta imagen.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>La actualización se ha entregado al instalador de software del escritorio.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Lista para instalar</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Actualización instalada</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Ya existe un modelo con el mismo nombre. Muévalo a otra ubicación y vuelva a descargarlo.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Modelos locales</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>El servicio de inferencia local devolvió HTTP %ld. No se ha generado ningún informe de éxito.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>El servicio local ejecuta un modelo distinto del modelo Hy-MT2 seleccionado. Se ha detenido la traducción.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Reconocimiento sin conexión: la imagen nunca sale de este equipo</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Mostrar archivos del modelo</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Error de verificación: mueva este archivo de modelo fuera de la carpeta de modelos, actualice la lista y vuelva a descargarlo.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Asignado por el escritorio: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>El escritorio rechazó la captura de pantalla. Permita que Tolvi haga capturas de pantalla en la configuración de privacidad del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>El escritorio no ha asignado el atajo de teclado. Vuelva a elegirlo o asígnelo en la configuración del teclado del escritorio.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Error al descargar el modelo. Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>El modelo se ha descargado. Ya puede empezar a traducir.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>El tamaño del archivo del modelo es incorrecto. Vuelva a descargarlo.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>El archivo del modelo ocupa unos %@, a lo que se suma la memoria necesaria para ejecutarlo. Abrir la aplicación al iniciar sesión no inicia el servicio del modelo.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Las actualizaciones del modelo requieren verificar los nuevos pesos con el entorno de inferencia; por ahora se usa la versión verificada %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>El modelo no terminó su salida con normalidad, posiblemente por el límite de longitud. No se registra como traducción correcta.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Error en la verificación del modelo. Vuelva a descargarlo.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>El modelo devolvió una traducción vacía. No se registra como traducción correcta.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Descargando el modelo…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Obteniendo el texto de la aplicación de origen</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Preparando el motor de traducción</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Preparando los recursos de idioma y ejecutando…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Verificando la actualización…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Verificando el modelo…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Comprobando el modelo local y traduciendo…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Reformulando el texto original</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Generando la traducción</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Obteniendo el texto seleccionado…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Reconociendo el texto</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconociendo el texto…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Leyendo el texto seleccionado de la aplicación de origen…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Leyendo el texto seleccionado…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Leyendo la selección</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Esta instalación no incluye el modelo ligero de 1,25 bits, por lo que solo puede ejecutarse el modelo Q4: una vez descargado o importado, lo ejecuta el llama-server del sistema (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Esta aplicación aún no ofrece el idioma de destino de Hy-MT2 seleccionado.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Este escritorio no ofrece atajos de teclado globales a las aplicaciones. En la configuración del teclado del escritorio, asigne un atajo a la acción «Traducir una región de la pantalla» o al comando tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Este escritorio no ofrece atajos de teclado globales a las aplicaciones. En la configuración del teclado del escritorio, asigne un atajo a la acción «Traducir texto seleccionado» o al comando tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Este escritorio no permite que las aplicaciones hagan capturas de pantalla, así que no se puede traducir una región de la pantalla.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>No hay ninguna aplicación de origen de la que leer. Vuelva a la aplicación, seleccione texto y haga clic en el icono de Tolvi en el área de notificación del panel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>No se reconoció ningún texto.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>No se ha leído ningún texto seleccionado. Este escritorio no permite la copia automática: seleccione el texto en una aplicación compatible con la accesibilidad, o cópielo y tradúzcalo en la ventana principal.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>No se ha leído ningún texto seleccionado. Es posible que la aplicación no exponga su selección o no responda a la copia automática. Vuelva a seleccionar el texto e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persa</translation>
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
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Por ahora, la reformulación admite chino e inglés. Escriba frases completas.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Texto reformulado</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Estilo de reformulación</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Reformular (experimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Modelo local</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Modelo Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Modelo Hunyuan detenido</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Modelo Hunyuan iniciado</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Modelo Hunyuan no preparado</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Modelo Hunyuan inactivo</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Modelo Hunyuan en ejecución</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Versión y actualizaciones</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Se ha cambiado el idioma de destino.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Traducción sin conexión para el escritorio.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Esperando la aprobación del sistema. Permita esta aplicación en los elementos de inicio automático.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Esperando la traducción</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Es posible que el resultado alterara el significado, por lo que se ha bloqueado. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Error de codificación: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Error de codificación: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Faltan los datos de reconocimiento de texto de este idioma. Instale el paquete de Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Traducción completada.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Traducir una región de la pantalla…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Mantener la ventana de traducción siempre visible</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Se ha cambiado la configuración de traducción. Vuelva a traducir con la configuración actual.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Traducir texto seleccionado</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Descargar e instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Traducción sin conexión del sistema (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Traducción sin conexión del sistema (Apertium) · los pares de idiomas se instalan como paquetes del sistema</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Los idiomas del motor del sistema son los pares de idiomas de Apertium instalados en este equipo. Compruebe la calidad de Hunyuan con sus propios textos.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>La traducción del sistema (Apertium) no admite este par de idiomas, o los idiomas de origen y de destino son el mismo. Ajuste la configuración de idioma.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Reconocimiento cancelado.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>El texto reconocido puede contener errores. Revíselo y haga clic en «Traducir».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>La traducción aparecerá aquí</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Primero descargue el modelo Hy-MT2 Q4 y después empiece a traducir.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Seleccione texto en la aplicación y haga clic en el icono de Tolvi en el área de notificación del panel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Introduzca el texto que desea traducir.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Introduzca un texto y ejecute al menos una vez.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Lectura cancelada.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>La aplicación de origen o el portapapeles cambiaron durante la lectura, por lo que esta se ha detenido. Vuelva a la aplicación y seleccione el texto de nuevo.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Traducir automáticamente tras leer la selección</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Error en la ejecución: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Error en la ejecución: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Salir de Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Selección leída. Haga clic en «Traducir» para empezar.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Traducción de la selección</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Atajo de teclado para traducir la selección</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Reinicie Tolvi para usar la nueva versión.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Volver a comprobar el permiso</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Volver a leer la selección</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Elegir otra región</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Se necesita permiso de accesibilidad. Haga clic en «Abrir configuración de accesibilidad», active las tecnologías de asistencia para Tolvi y, a continuación, vuelva a la aplicación y seleccione el texto de nuevo.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>El primer uso requiere una descarga. Después podrá traducir sin conexión. En las pruebas, el modelo usó unos 2,5 GB de memoria; el uso real puede variar.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Maratí</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Jemer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Desactivado de forma predeterminada. Si se activa, solo se envían el tipo de fallo, las versiones de la aplicación y de Linux, la arquitectura del procesador y las posiciones en la pila de código de la aplicación.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Motor predeterminado</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Seleccione texto en la aplicación y pulse %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Seleccione texto en la aplicación y elija «Traducir texto seleccionado» en el menú «Traducir» de la ventana principal.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Otra instancia de Tolvi está descargando este modelo.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Descarga interrumpida: no llegaron datos durante mucho tiempo. Se conservó la parte ya descargada; puede continuar.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Descarga interrumpida. Se conservó la parte ya descargada; puede continuar.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Descarga en pausa. Se conservó la parte ya descargada; puede continuar.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Continuar la descarga (%@ descargado)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Eliminar la parte descargada</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · queda menos de 1 minuto</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · quedan unos %lld min</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Para reformular se necesita un modelo local que pueda ejecutarse: primero descargue o importe el modelo Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Para reformular se necesita un modelo local que pueda ejecutarse: esta instalación no incluye un entorno de ejecución local y no se encontró el llama-server del sistema (%@).</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>El escritorio (u otra aplicación) ya usa Ctrl+Alt+T; muchos escritorios abren con él un terminal. Elija Ctrl+Alt+Espacio en su lugar.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>El escritorio (u otra aplicación) ya usa Ctrl+Alt+Espacio. Elija Ctrl+Alt+T en su lugar.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>La Traducción sin conexión del sistema (Apertium) no admite los idiomas elegidos. Descargue el modelo Hy-MT2 Q4 para traducirlos con el modelo local:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>La Traducción sin conexión del sistema (Apertium) no admite los idiomas elegidos. El modelo local Hy-MT2 Q4 puede traducirlos:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>La Traducción sin conexión del sistema (Apertium) no admite los idiomas elegidos. Elija idiomas que admita:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Traducir con el modelo local</translation>
    </message>
</context>
</TS>
