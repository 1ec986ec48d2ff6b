<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · 시스템 선택 영역</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · 선택 영역을 자동으로 복사함(클립보드 업데이트됨)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f밀리초</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · 시스템 선택 영역</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · 선택 영역을 자동으로 복사함(클립보드 업데이트됨)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@(이 설치본에 포함되지 않음)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld초</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lldpt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. 데스크톱 설정에서 접근성 페이지를 엽니다.
2. Tolvi가 선택한 텍스트를 읽을 수 있도록 보조 기술을 켭니다.
3. 그래도 Tolvi가 텍스트를 읽지 못하면 로그아웃한 후 다시 로그인합니다.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>다른 Tolvi 인스턴스가 로컬 모델을 사용하고 있습니다. 해당 인스턴스를 종료하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>로컬 모델 포트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>로컬 런타임 자격 증명을 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>로컬 런타임 잠금 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>일상체</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>격식체</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>로컬 Hy-MT2가 준비되지 않았습니다. 설정을 열고 로컬 모델을 시작하십시오.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>로컬 모델이 120초 안에 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>로컬 모델이 중지되지 않았습니다. Tolvi를 종료하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>로컬 모델이 시작 중에 종료되었습니다. Tolvi 데이터 폴더의 hymt-server.log를 확인하십시오.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>패키지에 포함된 런타임의 서명을 검증하지 못했습니다. Tolvi를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>패키지에 포함된 런타임을 검증하지 못했습니다. Tolvi를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>선택한 모델이 없거나 체크섬 검증에 실패했습니다</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>경량 모델은 패키지에 포함된 로컬 런타임에서만 사용할 수 있는데, 이 설치본에는 해당 런타임이 없습니다. Q4 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>로컬 모델 포트가 사용 중입니다. 다른 로컬 모델 서비스를 중지하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ 버전을 다운로드하고 검증했습니다.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ 버전을 사용할 수 있습니다. 현재 버전은 %@입니다.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ 버전이 사용 가능한 최신 버전입니다.</translation>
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
        <translation>Ctrl+Alt+스페이스</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>다운로드가 취소되었습니다. 다시 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>모델 다운로드(1.13GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>우르두어</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi 정보</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>준비가 완료되면 오프라인 상태에서 확인할 수 있습니다. 처음 사용할 때 언어 리소스를 다운로드해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>목록 새로 고침</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>익명 충돌 보고서(선택 사항)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>원본 가중치(유지됨)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>원본 앱</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>텍스트 크기</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>원본 언어</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>원본 언어와 대상 언어가 같습니다. 다른 대상 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전의 Tolvi를 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>다운로드 취소</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>구자라트어</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>사용 가능, 사용 중 아님</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>이미지 · 인식 언어: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>이미지가 너무 커서 인식할 수 없습니다.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>튀르키예어</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>파일 관리자에서 모델 보기</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>아무 앱에서나 텍스트를 선택하고 단축키를 누르면 번역 창이 열립니다.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>브라우저에서 릴리스 노트 보기</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>바꿔 쓴 텍스트 복사</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>번역 복사</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>好</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>벵골어</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>측정 %ld건을 완료했습니다. 각 원문과 번역을 보려면 JSON을 내보내십시오.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2를 이용한 실험적 바꿔 쓰기 기능입니다. 의미가 바뀌지 않았는지 확인하십시오.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>암호 입력란의 텍스트는 절대 읽지 않습니다.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>모델 가져오기…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON 내보내기</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>내보내기 실패: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>내보내기 실패: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF 모델을 여기에 끌어다 놓으십시오</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>허용되지 않음</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>확인 안 됨</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>화면 영역 · 인식 언어: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>화면 영역 번역 단축키</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>가져옴, 아직 런타임에서 사용하지 않음</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>로컬 모델을 찾았습니다. 시작할 때 검증합니다.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>도움말 및 개인정보 보호</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>업데이트 채널이 구성되어 있지 않습니다. 로컬에서 빌드한 버전입니다.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>액세스가 허용될 때까지 이 알림이 표시됩니다. 허용 여부는 자동으로 다시 확인합니다.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>다른 앱에서 선택한 텍스트를 번역하려면 접근성을 켜십시오</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>엔진이 빈 번역을 반환했습니다. 성공 보고서가 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>현재 언어를 사용할 수 없음</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7일이 지난 대기 중인 보고서는 앱이 다음에 보고서를 처리할 때 삭제됩니다. 이 옵션을 끄면 전송이 취소되고 대기 중인 보고서가 삭제되며, 이미 전송된 보고서는 철회할 수 없습니다. 네트워크 서비스는 IP 주소를 처리하지만 보고서나 액세스 로그에 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>다른 앱에서 이 단축키를 사용하고 있을 수 있습니다(%ld). 다른 단축키를 선택하십시오.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>단축키를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>접근성 설정 열기</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>보고서 전송은 꺼졌지만 대기 중인 로컬 보고서를 삭제하지 못했습니다. 파일 권한을 확인한 후 앱을 다시 시작하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>보고서에는 원문, 번역, 선택한 텍스트, 클립보드 내용, 이메일 주소, 기기 식별자, 사용자 이름 또는 파일 경로가 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>번역할 텍스트 위로 드래그하십시오 · Enter: 화면 전체 · Esc: 취소</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>단축키를 누른 다음 화면의 텍스트 위로 드래그하면 글자를 인식해 번역합니다. 이미지나 선택할 수 없는 텍스트에 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>동작 및 시작</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>텍스트를 인식했습니다. 시작하려면 “번역”을 클릭하십시오.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>문자 인식 엔진이 언어 데이터를 불러오지 못했습니다. tesseract-ocr 언어 데이터 패키지를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>문자 인식 시간이 너무 오래 걸렸습니다. 더 작은 영역을 선택한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>화면을 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>로그인 시 실행 설정을 변경할 수 없음: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>로그인 시 실행 설정을 변경할 수 없음: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>설정을 저장할 수 없음: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>설정을 저장할 수 없음: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>단축키를 감지할 수 없습니다(%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>이 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>기본 창 보기</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>업데이트를 데스크톱의 소프트웨어 설치 프로그램에 넘겼습니다.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>업데이트 설치됨</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>같은 이름의 모델이 이미 있습니다. 해당 모델을 다른 곳으로 옮긴 후 다시 다운로드하십시오.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>로컬 모델</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>로컬 추론 서비스에서 HTTP %ld 응답을 반환했습니다. 성공 보고서가 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>로컬 서비스에서 실행 중인 모델이 선택한 Hy-MT2 모델과 다릅니다. 번역을 중지했습니다.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>오프라인으로 인식하며 이미지는 이 컴퓨터를 벗어나지 않습니다</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>모델 파일 보기</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>검증 실패: 이 모델 파일을 모델 폴더 밖으로 옮기고 새로 고친 후 다시 다운로드하십시오.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>데스크톱에서 지정됨: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>데스크톱이 스크린샷을 거부했습니다. 데스크톱의 개인 정보 설정에서 Tolvi의 화면 캡처를 허용한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>데스크톱에서 단축키를 지정하지 않았습니다. 단축키를 다시 선택하거나 데스크톱의 키보드 설정에서 지정하십시오.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>모델을 다운로드하지 못했습니다. 네트워크를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>모델을 다운로드했습니다. 이제 번역을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>모델 파일의 크기가 올바르지 않습니다. 다시 다운로드하십시오.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>모델 파일 크기는 약 %@입니다. 실행하려면 메모리가 추가로 필요합니다. 로그인 시 앱을 실행해도 모델 서비스는 시작되지 않습니다.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>모델을 업데이트하려면 새 가중치를 추론 런타임으로 검증해야 합니다. 당분간은 검증된 %@ 버전을 사용합니다.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>모델이 출력을 정상적으로 마치지 못했습니다. 길이 제한에 도달했을 수 있습니다. 성공한 번역으로 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>모델 검증에 실패했습니다. 다시 다운로드하십시오.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>모델이 빈 번역을 반환했습니다. 성공한 번역으로 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>모델 다운로드 중…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>원본 앱에서 텍스트를 가져오는 중</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>번역 엔진 준비 중</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>언어 리소스를 준비하고 실행하는 중…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>업데이트 검증 중…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>모델 검증 중…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>로컬 모델을 확인하고 번역하는 중…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>원문을 바꿔 쓰는 중</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>번역 생성 중</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>선택한 텍스트를 가져오는 중…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>텍스트 인식 중</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>원본 앱에서 선택한 텍스트를 읽는 중…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>선택한 텍스트를 읽는 중…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>선택 영역 읽는 중</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>이 설치본에는 1.25비트 경량 모델이 포함되어 있지 않으므로 Q4 모델만 실행할 수 있습니다. 모델을 다운로드하거나 가져오면 시스템의 llama-server(%@)에서 실행합니다.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>이 앱은 선택한 Hy-MT2 대상 언어를 아직 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>이 데스크톱은 앱에 전역 단축키를 제공하지 않습니다. 데스크톱의 키보드 설정에서 “화면 영역 번역” 동작 또는 tolvi --translate-region 명령에 단축키를 지정하십시오.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>이 데스크톱은 앱에 전역 단축키를 제공하지 않습니다. 데스크톱의 키보드 설정에서 “선택한 텍스트 번역” 동작 또는 tolvi --translate-selection 명령에 단축키를 지정하십시오.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>이 데스크톱은 앱의 스크린샷을 허용하지 않으므로 화면 영역을 번역할 수 없습니다.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>텍스트를 읽어 올 원본 앱이 없습니다. 앱으로 돌아가 텍스트를 선택한 다음 패널 트레이에 있는 Tolvi 아이콘을 클릭하십시오.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>인식된 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>선택한 텍스트를 읽지 못했습니다. 이 데스크톱에서는 자동 복사를 허용하지 않습니다. 접근성을 지원하는 앱에서 텍스트를 선택하거나, 텍스트를 복사한 후 기본 창에서 번역하십시오.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>선택한 텍스트를 읽지 못했습니다. 해당 앱이 선택 영역을 제공하지 않거나 자동 복사에 응답하지 않을 수 있습니다. 텍스트를 다시 선택하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>텔루구어</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>타밀어</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>바꿔 쓰기는 현재 중국어와 영어만 지원합니다. 완전한 문장을 입력하십시오.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>바꿔 쓴 텍스트</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>바꿔 쓰기 스타일</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>바꿔 쓰기(실험적)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · 로컬 모델</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan 모델</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan 모델 중지됨</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan 모델 시작됨</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan 모델 준비 안 됨</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan 모델 실행 중 아님</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan 모델 실행 중</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>버전 및 업데이트</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>대상 언어</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>대상 언어가 변경되었습니다.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>오프라인 데스크톱 번역.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>시스템 승인을 기다리는 중입니다. 로그인 항목에서 이 앱을 허용하십시오.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>번역 대기 중</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>결과가 원래 의미를 바꿨을 수 있어 차단했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>미얀마어</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>인코딩 실패: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>인코딩 실패: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>이 언어의 문자 인식 데이터가 없습니다. Debian 패키지 %@을(를) 설치하십시오.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>번역을 완료했습니다.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>화면 영역 번역…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>번역 엔진</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>번역 창을 항상 위에 표시</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>번역 설정이 변경되었습니다. 현재 설정으로 다시 번역하십시오.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>선택한 텍스트 번역</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>업데이트 자동 다운로드 및 설치</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>업데이트 자동 확인</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>자동으로 감지</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>시스템 오프라인 번역(Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>시스템 오프라인 번역(Apertium) · 언어 쌍은 시스템 패키지로 설치됨</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>시스템 엔진의 언어는 이 컴퓨터에 설치된 Apertium 언어 쌍입니다. Hunyuan의 품질은 직접 사용하는 텍스트로 확인하십시오.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>시스템 번역(Apertium)이 이 언어 쌍을 지원하지 않거나 원본 언어와 대상 언어가 같습니다. 언어 설정을 조정하십시오.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>필리핀어</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>인식이 취소되었습니다.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>인식 결과에 오류가 있을 수 있습니다. 원문을 확인한 다음 “번역”을 클릭하십시오.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>여기에 번역이 표시됩니다</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>먼저 Hy-MT2 Q4 모델을 다운로드한 후 번역을 시작하십시오.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>앱에서 텍스트를 선택한 다음 패널 트레이에 있는 Tolvi 아이콘을 클릭하십시오.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>원문을 입력하십시오.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>텍스트를 입력하고 한 번 이상 실행하십시오.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>읽기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>읽는 동안 원본 앱 또는 클립보드가 변경되어 읽기를 중지했습니다. 앱으로 돌아가 텍스트를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>선택 영역을 읽은 후 자동으로 번역</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>실행 실패: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>실행 실패: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi 종료</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>선택한 텍스트</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>선택 영역을 읽었습니다. 시작하려면 “번역”을 클릭하십시오.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>선택 영역 번역 단축키</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>새 버전을 사용하려면 Tolvi를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>권한 다시 확인</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>선택 영역 다시 읽기</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>영역 다시 선택</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>접근성 권한이 필요합니다. “접근성 설정 열기”를 클릭하여 Tolvi에 대한 보조 기술을 켠 다음, 앱으로 돌아가 텍스트를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>처음 사용할 때 다운로드가 필요합니다. 그 후에는 오프라인으로 번역할 수 있습니다. 테스트에서 모델은 약 2.5GB의 메모리를 사용했으며, 실제 사용량은 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>마라티어</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>말레이어</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>크메르어</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>기본적으로 꺼져 있습니다. 켜면 충돌 유형, 앱 및 Linux 버전, CPU 아키텍처, 앱 코드의 스택 위치만 전송됩니다.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>기본 엔진</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>앱에서 텍스트를 선택한 다음 %@ 키를 누르십시오.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>앱에서 텍스트를 선택한 다음 기본 창의 ‘번역’ 메뉴에서 ‘선택한 텍스트 번역’을 선택하십시오.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>다른 Tolvi가 이 모델을 다운로드하고 있습니다.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>다운로드가 중단되었습니다: 오랫동안 데이터가 도착하지 않았습니다. 이미 받은 부분은 보관되었으며 이어서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>다운로드가 중단되었습니다. 이미 받은 부분은 보관되었으며 이어서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>다운로드를 일시 중지했습니다. 이미 받은 부분은 보관되었으며 이어서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>다운로드 계속 (%@ 받음)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>받은 부분 삭제</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/초 · 1분 미만 남음</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/초 · 약 %lld분 남음</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>바꿔 쓰기에는 여기서 실행할 수 있는 로컬 모델이 필요합니다. 먼저 Hy-MT2 Q4 모델을 다운로드하거나 가져오세요.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>바꿔 쓰기에는 여기서 실행할 수 있는 로컬 모델이 필요합니다. 이 설치에는 로컬 런타임이 없고, 시스템의 llama-server(%@)도 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>데스크톱(또는 다른 앱)이 이미 Ctrl+Alt+T을(를) 사용하고 있습니다. 많은 데스크톱에서 터미널을 여는 키입니다. 대신 Ctrl+Alt+스페이스을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>데스크톱(또는 다른 앱)이 이미 Ctrl+Alt+스페이스을(를) 사용하고 있습니다. 대신 Ctrl+Alt+T을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>시스템 오프라인 번역(Apertium)은(는) 선택한 언어를 지원하지 않습니다. Hy-MT2 Q4 모델을 다운로드하면 로컬 모델로 번역할 수 있습니다:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>시스템 오프라인 번역(Apertium)은(는) 선택한 언어를 지원하지 않습니다. 로컬 모델 Hy-MT2 Q4로 번역할 수 있습니다:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>시스템 오프라인 번역(Apertium)은(는) 선택한 언어를 지원하지 않습니다. 지원하는 언어를 선택하세요:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>로컬 모델로 번역</translation>
    </message>
</context>
</TS>
