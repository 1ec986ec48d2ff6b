<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Seleção do sistema</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Seleção copiada automaticamente (área de transferência atualizada)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Seleção do sistema</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Seleção copiada automaticamente (área de transferência atualizada)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (não incluído nesta instalação)</translation>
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
        <translation>1. Abra a página Acessibilidade nas configurações da área de trabalho.
2. Ative as tecnologias assistivas para que o Tolvi possa ler o texto selecionado.
3. Se o Tolvi ainda não conseguir ler o texto, encerre a sessão e entre novamente.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Outra instância do Tolvi está usando o modelo local. Feche-a e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Não foi possível verificar a porta do modelo local.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Não foi possível gerar as credenciais do ambiente de execução local.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Não foi possível abrir o arquivo de bloqueio do ambiente de execução local.</translation>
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
        <translation>O Hy-MT2 local não está pronto. Abra as Configurações e inicie o modelo local.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>O modelo local não ficou pronto em 120 segundos.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>O modelo local não parou. Saia do Tolvi e tente novamente.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>O modelo local foi encerrado durante a inicialização. Consulte hymt-server.log na pasta de dados do Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Falha na verificação da assinatura do ambiente de execução integrado. Reinstale o Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Falha na verificação do ambiente de execução integrado. Reinstale o Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>O modelo selecionado não foi encontrado ou falhou na validação da soma de verificação</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>O modelo leve só é fornecido com um ambiente de execução local integrado, que esta instalação não tem. Escolha o modelo Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>A porta do modelo local está em uso. Pare o outro serviço de modelo local e tente novamente.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>O Tolvi %@ foi baixado e verificado.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>O Tolvi %@ está disponível; você tem a versão %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>O Tolvi %@ é a versão mais recente disponível.</translation>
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
        <translation>Ctrl+Alt+Espaço</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Download cancelado. Você pode baixar novamente.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Baixar modelo (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinês</translation>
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
        <translation>Inverter idiomas</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Sobre o Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Quando estiver pronto, você poderá verificá-lo off-line. O primeiro uso pode exigir o download de recursos de idioma.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Relatórios de falhas anônimos (opcional)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Híndi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Pesos originais (mantidos)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Aplicativo de origem</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Idioma de origem</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Os idiomas de origem e de destino são iguais. Escolha outro idioma de destino.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Uma nova versão do Tolvi está disponível</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancelar download</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Guzerate</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Disponível, não está em uso</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Imagem · Idioma do reconhecimento: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>A imagem é grande demais para ser reconhecida.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Mostrar modelos no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Selecione um texto em qualquer aplicativo e pressione o atalho de teclado para abrir a janela de tradução.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Ver as notas da versão no navegador</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Copiar texto reformulado</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copiar tradução</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld medições concluídas. Exporte o JSON para ver cada texto original e sua tradução.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Reformulação experimental com o Hy-MT2. Verifique se o sentido não foi alterado.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>O texto de campos de senha nunca é lido.</translation>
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
        <translation>Falha ao exportar: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Falha ao exportar: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Solte os modelos GGUF aqui</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Não concedida</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Não verificada</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Região da tela · Idioma do reconhecimento: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Atalho para traduzir uma região da tela</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importado, ainda não usado pelo ambiente de execução</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Modelo local encontrado. Ele será verificado ao ser iniciado.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Você está com a versão mais recente</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Ajuda e privacidade</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Nenhum canal de atualização está configurado; esta é uma versão compilada localmente.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Este aviso permanece até que o acesso seja concedido; a verificação é refeita automaticamente.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Ative a acessibilidade para traduzir textos selecionados em outros aplicativos</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>O mecanismo retornou uma tradução vazia. Nenhum relatório de sucesso foi gerado.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Idioma atual indisponível</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Relatórios pendentes com mais de 7 dias são descartados na próxima vez que o aplicativo processar os relatórios. Desativar esta opção cancela o envio e exclui os relatórios pendentes; relatórios já entregues não podem ser retirados. O serviço de rede processa endereços IP, mas não os armazena nos relatórios nem nos registros de acesso.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>O atalho de teclado pode estar sendo usado por outro aplicativo (%ld). Escolha outro.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>O atalho de teclado não está disponível.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Abrir configurações de acessibilidade</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>O envio de relatórios está desativado, mas não foi possível excluir os relatórios locais pendentes. Verifique as permissões dos arquivos, reinicie o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Os relatórios nunca contêm texto original, traduções, texto selecionado, conteúdo da área de transferência, endereços de e-mail, identificadores de dispositivo, nomes de usuário ou caminhos de arquivo.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Arraste sobre o texto a traduzir · Enter: tela inteira · Esc: cancelar</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Pressione o atalho e arraste sobre um texto na tela para reconhecê-lo e traduzi-lo: para imagens e textos que não podem ser selecionados.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Comportamento e inicialização</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Texto reconhecido. Clique em “Traduzir” para começar.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>O mecanismo de reconhecimento de texto não conseguiu carregar os dados de idioma. Reinstale os pacotes de dados de idioma do tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>O reconhecimento de texto demorou demais. Escolha uma região menor e tente novamente.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Não foi possível capturar a tela.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Não foi possível alterar a abertura ao iniciar a sessão: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Não foi possível alterar a abertura ao iniciar a sessão: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Não foi possível salvar as configurações: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Não foi possível salvar as configurações: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Não foi possível monitorar o atalho de teclado (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Não é possível ler esta imagem.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>A atualização foi repassada ao instalador de software da área de trabalho.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Pronta para instalar</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Atualização instalada</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Já existe um modelo com o mesmo nome. Mova-o para outro local e baixe novamente.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Modelos locais</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>O serviço de inferência local retornou HTTP %ld. Nenhum relatório de sucesso foi gerado.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>O serviço local está executando um modelo diferente do modelo Hy-MT2 selecionado. A tradução foi interrompida.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Reconhecimento off-line: a imagem nunca sai deste computador</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Mostrar arquivos do modelo</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Falha na verificação: mova este arquivo de modelo para fora da pasta de modelos, atualize a lista e baixe novamente.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Atribuído pela área de trabalho: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>A área de trabalho recusou a captura de tela. Permita que o Tolvi faça capturas de tela nas configurações de privacidade da área de trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>A área de trabalho não atribuiu o atalho de teclado. Escolha-o novamente ou defina-o nas configurações de teclado da área de trabalho.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Falha ao baixar o modelo. Verifique sua conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>O modelo foi baixado. Você já pode começar a traduzir.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>O arquivo do modelo está com o tamanho incorreto. Baixe-o novamente.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>O arquivo do modelo tem cerca de %@, além da memória necessária para executá-lo. Abrir o aplicativo ao iniciar a sessão não inicia o serviço do modelo.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Atualizações do modelo exigem a verificação dos novos pesos com o ambiente de inferência; por enquanto, é usada a versão verificada %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>O modelo não concluiu a saída normalmente, possivelmente por ter atingido o limite de tamanho. O resultado não foi registrado como tradução bem-sucedida.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Falha na verificação do modelo. Baixe-o novamente.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>O modelo retornou uma tradução vazia. O resultado não foi registrado como tradução bem-sucedida.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Baixando a atualização…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Baixando o modelo…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Obtendo o texto do aplicativo de origem</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Preparando o mecanismo de tradução</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Preparando recursos de idioma e executando…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Instalando a atualização…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Verificando a atualização…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Verificando o modelo…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Verificando o modelo local e traduzindo…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Reformulando o texto original</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Gerando a tradução</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Obtendo o texto selecionado…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Reconhecendo o texto</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconhecendo o texto…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Lendo o texto selecionado no aplicativo de origem…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Lendo o texto selecionado…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Lendo a seleção</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Esta instalação não inclui o modelo leve de 1,25 bit, então apenas o modelo Q4 pode ser executado: depois de baixado ou importado, ele é executado pelo llama-server do sistema (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Este aplicativo ainda não oferece o idioma de destino do Hy-MT2 selecionado.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Esta área de trabalho não oferece atalhos de teclado globais aos aplicativos. Nas configurações de teclado da área de trabalho, atribua um atalho à ação “Traduzir uma região da tela” ou ao comando tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Esta área de trabalho não oferece atalhos de teclado globais aos aplicativos. Nas configurações de teclado da área de trabalho, atribua um atalho à ação “Traduzir texto selecionado” ou ao comando tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Esta área de trabalho não permite que aplicativos façam capturas de tela, então não é possível traduzir uma região da tela.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Não há aplicativo de origem para ler. Volte ao aplicativo, selecione o texto e clique no ícone do Tolvi na área de notificação do painel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Nenhum texto foi reconhecido.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Nenhum texto selecionado foi lido. Esta área de trabalho não permite a cópia automática: selecione o texto em um aplicativo com suporte a acessibilidade ou copie-o e traduza-o na janela principal.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Nenhum texto selecionado foi lido. O aplicativo pode não expor a seleção ou não responder à cópia automática. Selecione o texto novamente e tente outra vez.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Télugo</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tâmil</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Por enquanto, a reformulação oferece suporte a chinês e inglês. Digite frases completas.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Texto reformulado</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Estilo de reformulação</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Reformular (experimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Escuro</translation>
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
        <translation>Modelo Hunyuan parado</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Modelo Hunyuan iniciado</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Modelo Hunyuan não está pronto</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Modelo Hunyuan não está em execução</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Modelo Hunyuan em execução</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Versão e atualizações</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Idioma de destino alterado.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Tradução off-line no computador.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Aguardando a aprovação do sistema. Permita este aplicativo nos itens de inicialização.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Aguardando a tradução</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>O resultado pode ter alterado o sentido e foi bloqueado. Tente novamente.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmanês</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Falha na codificação: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Falha na codificação: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Faltam os dados de reconhecimento de texto deste idioma. Instale o pacote Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Tradução concluída.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Traduzir uma região da tela…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Mecanismo de tradução</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Manter a janela de tradução sempre visível</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>As configurações de tradução foram alteradas. Traduza novamente com as configurações atuais.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Traduzir texto selecionado</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Baixar e instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Detecção automática</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Tradução off-line do sistema (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Tradução off-line do sistema (Apertium) · os pares de idiomas são instalados como pacotes do sistema</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Os idiomas do mecanismo do sistema são os pares de idiomas do Apertium instalados neste computador. Avalie a qualidade do Hunyuan com seus próprios textos.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>A tradução do sistema (Apertium) não oferece suporte a este par de idiomas, ou os idiomas de origem e de destino são iguais. Ajuste as configurações de idioma.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Reconhecimento cancelado.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>O texto reconhecido pode conter erros. Confira-o e clique em “Traduzir”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>A tradução aparece aqui</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Baixe primeiro o modelo Hy-MT2 Q4 e depois comece a traduzir.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Selecione o texto no aplicativo e clique no ícone do Tolvi na área de notificação do painel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Digite o texto a ser traduzido.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Digite um texto e execute pelo menos uma vez.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Leitura cancelada.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>O aplicativo de origem ou a área de transferência mudou durante a leitura, por isso a leitura foi interrompida. Volte ao aplicativo e selecione o texto novamente.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Traduzir automaticamente após ler a seleção</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Falha na execução: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Falha na execução: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Sair do Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Seleção lida. Clique em “Traduzir” para começar.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Tradução da seleção</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Atalho de teclado para traduzir a seleção</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Reinicie o Tolvi para usar a nova versão.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Verificar permissão novamente</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Ler seleção novamente</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Escolher outra região</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>É necessária a permissão de acessibilidade. Clique em “Abrir configurações de acessibilidade”, ative as tecnologias assistivas para o Tolvi, depois volte ao aplicativo e selecione o texto novamente.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>O primeiro uso exige um download. Depois, você pode traduzir off-line. Nos testes, o modelo usou cerca de 2,5 GB de memória; o uso real pode variar.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marati</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Desativado por padrão. Quando ativado, são enviados apenas o tipo de falha, as versões do aplicativo e do Linux, a arquitetura do processador e as posições na pilha de código do aplicativo.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Mecanismo padrão</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Selecione o texto no aplicativo e pressione %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Selecione o texto no aplicativo e escolha “Traduzir texto selecionado” no menu “Traduzir” da janela principal.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Outra instância do Tolvi está a transferir este modelo.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Transferência interrompida: não chegaram dados durante muito tempo. A parte já transferida foi mantida; pode continuar.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Transferência interrompida. A parte já transferida foi mantida; pode continuar.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Transferência em pausa. A parte já transferida foi mantida; pode continuar.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Continuar a transferência (%@ transferidos)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Eliminar a parte transferida</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · falta menos de 1 minuto</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · faltam cerca de %lld min</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>A reformulação precisa de um modelo local que possa ser executado: transfira ou importe primeiro o modelo Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>A reformulação precisa de um modelo local que possa ser executado: esta instalação não inclui um ambiente de execução local e o llama-server do sistema (%@) não foi encontrado.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>O ambiente de trabalho (ou outra aplicação) já usa Ctrl+Alt+T; muitos ambientes abrem um terminal com este atalho. Escolha Ctrl+Alt+Espaço em alternativa.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>O ambiente de trabalho (ou outra aplicação) já usa Ctrl+Alt+Espaço. Escolha Ctrl+Alt+T em alternativa.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>A Tradução off-line do sistema (Apertium) não suporta os idiomas escolhidos. Transfira o modelo Hy-MT2 Q4 para os traduzir com o modelo local:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>A Tradução off-line do sistema (Apertium) não suporta os idiomas escolhidos. O modelo local Hy-MT2 Q4 consegue traduzi-los:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>A Tradução off-line do sistema (Apertium) não suporta os idiomas escolhidos. Escolha idiomas que ela suporte:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Traduzir com o modelo local</translation>
    </message>
</context>
</TS>
