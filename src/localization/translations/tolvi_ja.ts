<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · システムの選択範囲</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · 選択範囲を自動的にコピーしました（クリップボードを更新済み）</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ミリ秒</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · システムの選択範囲</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · 選択範囲を自動的にコピーしました（クリップボードを更新済み）</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@（このインストールには含まれていません）</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld 秒</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. デスクトップ設定の「アクセシビリティ」ページを開きます。
2. 支援技術を有効にして、Tolvi が選択したテキストを読み取れるようにします。
3. それでも Tolvi がテキストを読み取れない場合は、いったんログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>別の Tolvi インスタンスがローカルモデルを使用しています。そのインスタンスを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>ローカルモデルのポートを確認できません。</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>ローカルランタイムの認証情報を生成できません。</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>ローカルランタイムのロックファイルを開けません。</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>カジュアル</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON をエクスポートしました。</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>ローカルの Hy-MT2 の準備ができていません。設定を開いて、ローカルモデルを起動してください。</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>ローカルモデルが 120 秒以内に準備完了になりませんでした。</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>ローカルモデルが停止しませんでした。Tolvi を終了して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>ローカルモデルが起動中に終了しました。Tolvi のデータフォルダーにある hymt-server.log を確認してください。</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>同梱ランタイムの署名の検証に失敗しました。Tolvi を再インストールしてください。</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>同梱ランタイムの検証に失敗しました。Tolvi を再インストールしてください。</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>選択したモデルが見つからないか、チェックサムの検証に失敗しました</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>軽量モデルは同梱のローカルランタイムでのみ使用できますが、このインストールには同梱ランタイムが含まれていません。Q4 モデルを選択してください。</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>ローカルモデルのポートが使用中です。他のローカルモデルサービスを停止してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ をダウンロードして検証しました。</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ が利用可能です（現在のバージョンは %@ です）。</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ は利用可能な最新バージョンです。</translation>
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
        <translation>Ctrl+Alt+スペース</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ダウンロードをキャンセルしました。もう一度ダウンロードできます。</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>モデルをダウンロード（1.13 GB）</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>ウルドゥー語</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>言語を入れ替え</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi について</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>準備ができたら、オフラインで動作を確認できます。初回使用時には言語リソースのダウンロードが必要になる場合があります。</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>リストを更新</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>匿名のクラッシュレポート（任意）</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>元の重み（保持）</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>取得元アプリ</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>翻訳元の言語</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>翻訳元と翻訳先の言語が同じです。別の翻訳先言語を選択してください。</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi の新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>グジャラート語</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>利用可能（未使用）</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>画像 · 認識言語：%@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>画像が大きすぎるため認識できません。</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>ファイルマネージャーでモデルを表示</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>任意のアプリでテキストを選択してショートカットキーを押すと、翻訳ウィンドウが開きます。</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ブラウザーでリリースノートを表示</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>言い換えたテキストをコピー</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>訳文をコピー</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>ベンガル語</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld 件の計測が完了しました。各原文と訳文を確認するには、JSON をエクスポートしてください。</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 による試験的な言い換え機能です。意味が変わっていないか確認してください。</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>パスワード入力欄のテキストが読み取られることはありません。</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>モデルをインポート…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON をエクスポート</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>エクスポートに失敗しました：</translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>エクスポートに失敗しました：%@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>ここに GGUF モデルをドロップ</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>画面の領域 · 認識言語：%@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>画面領域翻訳のショートカット</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>インポート済み（ランタイムではまだ使用されていません）</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>ローカルモデルが見つかりました。起動時に検証されます。</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>ヘルプとプライバシー</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>アップデートチャンネルが設定されていません。これはローカルでビルドされたバージョンです。</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>この通知はアクセスが許可されるまで表示されます。許可の状態は自動的に再確認されます。</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>他のアプリで選択したテキストを翻訳するには、アクセシビリティを有効にしてください</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>エンジンが空の訳文を返しました。成功レポートは作成されませんでした。</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>現在の言語は利用できません</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 日以上前の未送信レポートは、アプリが次にレポートを処理する際に破棄されます。この設定をオフにすると送信が取り消され、未送信のレポートは削除されます。送信済みのレポートは取り消せません。ネットワークサービスは IP アドレスを処理しますが、レポートやアクセスログには保存しません。</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>このショートカットは他のアプリで使用されている可能性があります（%ld）。別のショートカットを選択してください。</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>ショートカットを利用できません。</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>アクセシビリティ設定を開く</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>レポートの送信はオフになりましたが、未送信のローカルレポートを削除できませんでした。ファイルのアクセス権を確認してから、アプリを再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>レポートには、原文、訳文、選択したテキスト、クリップボードの内容、メールアドレス、デバイス識別子、ユーザー名、ファイルパスは一切含まれません。</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>翻訳するテキストをドラッグで囲む · Enter で画面全体 · Esc でキャンセル</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>ショートカットを押してから画面上のテキストをドラッグで囲むと、文字を認識して翻訳します。画像や選択できないテキストに使えます。</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>動作と起動</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>文字を認識しました。「翻訳」をクリックすると開始します。</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>文字認識エンジンが言語データを読み込めませんでした。tesseract-ocr の言語データパッケージを再インストールしてください。</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>文字認識に時間がかかりすぎました。小さめの領域を選んでもう一度お試しください。</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>画面を取り込めませんでした。</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>ログイン時の起動設定を変更できません：</translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>ログイン時の起動設定を変更できません：%@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>設定を保存できません：</translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>設定を保存できません：%@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>ショートカットを監視できません（%ld）。</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>この画像を読み込めません。</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>メインウィンドウを表示</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>アップデートをデスクトップのソフトウェアインストーラーに引き渡しました。</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>インストールの準備ができました</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>アップデートをインストールしました</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>同じ名前のモデルが既に存在します。そのモデルを別の場所に移動してから、もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>ローカルモデル</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>ローカル推論サービスが HTTP %ld を返しました。成功レポートは作成されませんでした。</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>ローカルサービスで実行中のモデルが、選択した Hy-MT2 モデルと異なります。翻訳を停止しました。</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>オフラインで認識します。画像がこのコンピューターから出ることはありません</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>モデルファイルを表示</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>検証に失敗しました：このモデルファイルをモデルフォルダーの外に移動し、リストを更新してから、もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>デスクトップによる割り当て：%@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>デスクトップがスクリーンショットを拒否しました。デスクトップのプライバシー設定で Tolvi に画面の撮影を許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>デスクトップでショートカットが割り当てられませんでした。ショートカットを選択し直すか、デスクトップのキーボード設定で割り当ててください。</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>モデルのダウンロードに失敗しました。ネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>モデルのダウンロードが完了しました。翻訳を開始できます。</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>モデルファイルのサイズが正しくありません。もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>モデルファイルのサイズは約 %@ で、実行にはさらにメモリが必要です。ログイン時にアプリを起動しても、モデルサービスは起動しません。</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>モデルを更新するには、新しい重みを推論ランタイムで検証する必要があります。当面は検証済みのバージョン %@ を使用します。</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>モデルの出力が正常に終了しませんでした。長さの上限に達した可能性があります。翻訳の成功としては記録されません。</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>モデルの検証に失敗しました。もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>モデルが空の訳文を返しました。翻訳の成功としては記録されません。</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>アップデートをダウンロードしています…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>モデルをダウンロードしています…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>取得元アプリからテキストを取得しています</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>翻訳エンジンを準備しています</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>言語リソースを準備して実行しています…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>アップデートをインストールしています…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>アップデートを検証しています…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>モデルを検証しています…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>ローカルモデルを確認して翻訳しています…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>原文を言い換えています</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>訳文を生成しています</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>選択したテキストを取得しています…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>文字を認識しています</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>文字を認識しています…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>取得元アプリで選択されたテキストを読み取っています…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>選択したテキストを読み取っています…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>選択範囲を読み取っています</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>このインストールには軽量の 1.25 ビットモデルが含まれていないため、実行できるのは Q4 モデルのみです。ダウンロードまたはインポートすると、システムの llama-server（%@）で実行されます。</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>このアプリは、選択した Hy-MT2 の翻訳先言語にまだ対応していません。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>このデスクトップでは、アプリでグローバルショートカットを使用できません。デスクトップのキーボード設定で、「画面の領域を翻訳」アクションまたはコマンド tolvi --translate-region にショートカットを割り当ててください。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>このデスクトップでは、アプリでグローバルショートカットを使用できません。デスクトップのキーボード設定で、「選択したテキストを翻訳」アクションまたはコマンド tolvi --translate-selection にショートカットを割り当ててください。</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>このデスクトップではアプリがスクリーンショットを撮れないため、画面の領域を翻訳できません。</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>テキストの取得元となるアプリがありません。アプリに戻ってテキストを選択してから、パネルのトレイにある Tolvi アイコンをクリックしてください。</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>文字が認識されませんでした。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>選択したテキストを読み取れませんでした。このデスクトップでは自動コピーが許可されていません。アクセシビリティに対応したアプリでテキストを選択するか、テキストをコピーしてメインウィンドウで翻訳してください。</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>選択したテキストを読み取れませんでした。このアプリは選択範囲を公開していないか、自動コピーに応答しない可能性があります。テキストを選択し直して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ペルシア語</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>テルグ語</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>タミル語</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>言い換え機能は現在、中国語と英語のみに対応しています。完全な文を入力してください。</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>言い換え結果</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>言い換えのスタイル</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>言い換え（試験的）</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · ローカルモデル</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan モデル</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan モデルを停止しました</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan モデルを起動しました</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan モデルの準備ができていません</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan モデルは実行されていません</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan モデルを実行中</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>バージョンとアップデート</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>翻訳先の言語を変更しました。</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>オフラインで使えるデスクトップ翻訳。</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>今すぐインストール</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>システムの承認を待っています。ログイン項目でこのアプリを許可してください。</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>翻訳を待っています</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>意味が変わった可能性があるため、結果をブロックしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>ミャンマー語</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>エンコードに失敗しました：</translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>エンコードに失敗しました：%@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>この言語の文字認識データがありません。Debian パッケージ %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>翻訳が完了しました。</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>画面の領域を翻訳…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>翻訳ウィンドウを常に手前に表示</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>翻訳設定が変更されました。現在の設定でもう一度翻訳してください。</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>選択したテキストを翻訳</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>アップデートを自動的にダウンロードしてインストール</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>自動的に検出</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>システムのオフライン翻訳（Apertium）</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>システムのオフライン翻訳（Apertium）· 言語ペアはシステムパッケージとしてインストールされます</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>システムエンジンの言語は、このコンピューターにインストールされている Apertium の言語ペアです。Hunyuan の品質は、実際にお使いのテキストで確認してください。</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>システム翻訳（Apertium）がこの言語ペアに対応していないか、翻訳元と翻訳先の言語が同じです。言語設定を調整してください。</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>フィリピノ語</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>認識をキャンセルしました。</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>認識結果に誤りがある可能性があります。原文を確認してから「翻訳」をクリックしてください。</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>訳文</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ここに訳文が表示されます</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>まず Hy-MT2 Q4 モデルをダウンロードしてから、翻訳を開始してください。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>アプリでテキストを選択してから、パネルのトレイにある Tolvi アイコンをクリックしてください。</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>原文を入力してください。</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>テキストを入力して、少なくとも 1 回実行してください。</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>読み取りをキャンセルしました。</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>読み取り中に取得元アプリまたはクリップボードが変更されたため、読み取りを中止しました。アプリに戻って、テキストを選択し直してください。</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>選択範囲の読み取り後に自動的に翻訳</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>実行に失敗しました：</translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>実行に失敗しました：%@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi を終了</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>選択したテキスト</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>選択範囲を読み取りました。「翻訳」をクリックすると開始します。</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>選択範囲の翻訳</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>選択範囲の翻訳ショートカット</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>新しいバージョンを使用するには、Tolvi を再起動してください。</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>アクセス許可を再確認</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>選択範囲を再度読み取る</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>領域を選び直す</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>アクセシビリティへのアクセスが必要です。「アクセシビリティ設定を開く」をクリックして Tolvi の支援技術を有効にしてから、アプリに戻ってテキストを選択し直してください。</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>初回使用時にはダウンロードが必要です。その後はオフラインで翻訳できます。テストではモデルが約 2.5 GB のメモリを使用しました。実際の使用量は異なる場合があります。</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>マラーティー語</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>マレー語</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>クメール語</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>デフォルトではオフです。オンにすると、クラッシュの種類、アプリと Linux のバージョン、CPU アーキテクチャ、アプリのコードのスタック位置のみが送信されます。</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>デフォルトのエンジン</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>アプリでテキストを選択してから、%@ を押してください。</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>アプリでテキストを選択してから、メインウインドウの「翻訳」メニューで「選択したテキストを翻訳」を選んでください。</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>別の Tolvi がこのモデルをダウンロード中です。</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ダウンロードが中断しました：長い間データが届きませんでした。ダウンロード済みの部分は保持されているので、続きから再開できます。</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ダウンロードが中断しました。ダウンロード済みの部分は保持されているので、続きから再開できます。</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ダウンロードを一時停止しました。ダウンロード済みの部分は保持されているので、続きから再開できます。</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ダウンロードを再開（%@ ダウンロード済み）</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ダウンロード済みの部分を削除</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/秒 · 残り 1 分未満</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/秒 · 残り約 %lld 分</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>言い換えには、ここで実行できるローカルモデルが必要です。先に Hy-MT2 Q4 モデルをダウンロードまたはインポートしてください。</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>言い換えには、ここで実行できるローカルモデルが必要です。このインストールにはローカルランタイムが含まれておらず、システムの llama-server（%@）も見つかりませんでした。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Ctrl+Alt+T はデスクトップ（または別のアプリ）で既に使われています。多くのデスクトップではターミナルを開くキーです。代わりに Ctrl+Alt+スペース を選んでください。</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Ctrl+Alt+スペース はデスクトップ（または別のアプリ）で既に使われています。代わりに Ctrl+Alt+T を選んでください。</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>システムのオフライン翻訳（Apertium）は選択した言語に対応していません。Hy-MT2 Q4 モデルをダウンロードすると、ローカルモデルで翻訳できます：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>システムのオフライン翻訳（Apertium）は選択した言語に対応していません。ローカルモデル Hy-MT2 Q4 なら翻訳できます：</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>システムのオフライン翻訳（Apertium）は選択した言語に対応していません。対応している言語を選んでください：</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>ローカルモデルで翻訳</translation>
    </message>
</context>
</TS>
