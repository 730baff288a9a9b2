<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5時間 + 週（連動）</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>常に5時間</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>常に週</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>スペース</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>システムと同じ</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>常に控えめ</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>白</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>黒</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>ピンク</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>赤</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>紫</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>緑</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>オレンジ</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>青</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>黄</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>最初のページ</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>最後に開いたページ</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>低</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>中</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>今すぐ確認…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>アップデート</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>設定…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>プロバイダーフォルダーを開く</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>kelto を終了</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>アップデートは一般公開版から利用できます。このローカルプレビューはお使いのコンピューター上で直接更新されます。</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>1日1回。同意するまでインストールされません。</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>最終確認: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>プロバイダー</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>一般</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>外観</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>動作</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>ノッチの横</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>ページとウィジェット</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>キーボードとタッチパッド</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>使用量の表示</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>チャット</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>シェルフ</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>クリップボード</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>デバイスのバッテリー</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>アクセス許可</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>kelto について</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>kelto をセットアップ</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>後でセットアップ</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>ノッチへ移動</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – 設定</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>タイマー終了</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分 · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>集中</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>休憩</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass フェード</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>スモークガラス</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>クリアなスモークガラス</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>純粋な黒、ハードウェアのノッチのように</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>透明なガラス、背後の色をやわらかく</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>上は黒、下に向かって Liquid Glass へ</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>上は黒、下に向かって色付きガラスへ</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>上は黒、下に向かって透明なガラスへ</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>左</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>右</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>外側左</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>外側右</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>内側左</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>内側右</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>狭い</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>広い</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>とても広い</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>左上</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>上中央（ノッチ）</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>右上</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>左下</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>下中央</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>右下</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>左端</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>右端</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>タイマー</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>音楽</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>エージェント</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>コピー済み</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>カレンダー</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>天気</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>スリープ防止</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>チャットとセッション</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>セッション</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>メモ</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>To-do</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>システム</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>コントロール</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>バッテリー</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>ポモドーロ: 集中と休憩</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Spotify で再生中の曲</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>各エージェントの残り</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>シェルフに置いたファイル</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>最近コピーしたもの</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>今日と明日の予定</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>気温と空模様</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>コンピューターをスリープさせない</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>最近のチャットとプロジェクト、Claude Code や Codex ですぐに再開</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>実行中の Claude と Codex のセッション</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>残しておけるメモ</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>未完了のリマインダーをチェック</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>プロセッサー、メモリ、ディスク</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>コントロール: 明るさ、サウンド、Wi-Fi、Bluetooth、ダークモード</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>充電残量と今日のバッテリー履歴</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>他のアプリから最近届いたバナー</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>アイコン</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>小・半分</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>縦長・半分</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>小</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>大</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>大・中幅</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>大・全幅</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>ノッチを開いています</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>シェルフがファイルを受け取れませんでした</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>シェルフがありません</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>シェルフウィジェットをページに追加してください。</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>完了しました — このウィンドウは閉じてかまいません。kelto がまもなくサインインを再確認します。</translation>
    </message>
    <message id="Claude %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」がありません</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」の型が正しくありません</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>このコンピューターにはありません</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>チャットのみ</translation>
    </message>
    <message id="Claude">
        <source></source>
        <translation>Claude</translation>
    </message>
    <message id="Codex">
        <source></source>
        <translation>Codex</translation>
    </message>
    <message id="Grok">
        <source></source>
        <translation>Grok</translation>
    </message>
    <message id="%@: kein gültiges JSON (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 有効な JSON ではありません（%@）</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: ファイルが大きすぎます</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 「%@」は組み込みです</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 「%@」は ID として使えません</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 「%@」は既に存在します</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」は通常のファイルではありません。</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>ファイル「%@」は既に存在します。</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」は ID として使えません</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>フォルダー「%@」を作成できませんでした。</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ファイルを書き込めませんでした: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>プロバイダーには名前が必要です。</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>キーリングが鍵を受け付けませんでした。</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>上限到達</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>上限</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>週</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 日</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Codex 経由: OpenAI の Codex コマンドラインを ChatGPT アカウントでサインインして使用します。ChatGPT アプリ自体のチャットは kelto では読み取りません。</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 経由、Claude アカウントでサインインして使用します。%@ や Cowork のチャットは kelto では読み取りません。</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Google サインイン付きの公式 Gemini コマンドラインがありますが、kelto はまだ連携していません。</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>週の使用量のみ。アクセシビリティ経由で Grok Bot アプリから読み取ります。チャットはありません。</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q には公式のコマンドラインがありますが、kelto はまだ連携していません。</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>ツールがインストールされていません</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>サインインが必要です</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>「アクセシビリティ」の許可が必要です</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>サインイン中…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>ファイルから使用量を取得</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>コマンドから使用量を取得</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>HTTP でチャット</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>コマンドでチャット</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>使用量もチャットもなし</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>kelto に組み込み</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>ユーザーが追加</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>ブラウザーのみ</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>サインイン</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>使用量</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto はツールがサインイン済みか、どのアカウントでサインインしているかを確認し、サインインを行います。</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>ノッチに上限の使用量が表示されます。</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>ノッチでこのプロバイダーとチャットします。</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>このコンピューターで実行中のセッションがノッチに表示されます。</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>接続済み</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>状態は未確認</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>利用可能 — 未セットアップ</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>近日対応</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>セットアップ済み</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>確認中…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>ブラウザーでサインインを完了してください…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>追加済み · 接続を確認できません</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>未セットアップ</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Claude Code（コマンドライン）経由、Claude アカウントで使用</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>OpenAI の Codex コマンドライン経由、ChatGPT アカウントでサインイン</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Grok Bot アプリから週の使用量を読み取ります。アクセシビリティの許可が必要です</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code のログインファイルが他のユーザーから読み取れます（chmod 600 ~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code のログインファイルが自分所有の通常ファイルではありません（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code のログインファイルを読み取れません（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code はサインインしていません</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>設定 → アクセス許可 で Claude のログイン情報へのアクセスを許可してください</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code のログインは %@ に期限切れになりました</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>アクセスを許可しました。kelto は Claude の上限を取得できます。</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>アクセスを許可しました。Claude Code のログインが期限切れです。プロバイダーで再度サインインしてください。</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic に接続できません</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude のログインが期限切れです</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic の応答: %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>上限に到達 · %@ から利用可能</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>5時間で %@ 中</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>5時間で使用なし</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>5時間 · 上限の設定なし</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>未サインイン</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>解除: </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>期限: </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>未接続</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>使用量データなし</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>時間枠の上限なし</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ から利用可能</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>サインイン</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>許可</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>空き</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ にリセット</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ まで</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld%%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ リセット済み</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>使用量はまだ読み取られていません</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto にアクセシビリティの許可がありません</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>使用量の報告なし</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>上限に到達 · 解除時刻の報告なし</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>解除時刻に到達 · 使用量データを更新しています</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ から再び利用可能</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>待機中</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>実行中</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>応答待ち</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>エラー</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: エラー</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: キャンセル</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が完了しました</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>ツール</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>無題</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>新しい通知</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>準備完了</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 が入力中</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>サウンド出力</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>電源アダプターが接続されました</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>電源アダプターが外されました</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>エージェントのバー</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>エージェントのリング</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>主エージェント %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>主エージェントのリング</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>次のリセット</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>チャットの状態</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>時刻</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>日付</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>週番号</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>第2タイムゾーン</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>カウントダウン</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>1日の進み具合</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>1年の進み具合</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>日の出/日の入り</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>月相</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>次の予定</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>リマインダー</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>ブックマーク</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>カスタムテキスト</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>バッテリー</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>メモリ</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>ディスクの空き容量</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>ネットワーク速度</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>音量</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>稼働時間</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>キーボードの言語</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>カメラとマイク</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>スリープ防止</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>プロジェクトなし</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>たった今</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>画像 %@ %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>カードのサイズ</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>小さいカード</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>大きいカード</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>たった今</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分前</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間前</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>昨日</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 日前</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>すべての通知</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld パーセント</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>通知を元のアプリで開きます</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>閉じる（Esc）</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>リストを閉じる</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>すべて消去</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>他のアプリからの通知</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>さらに %lld 件表示</numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message id="Keine Mitteilungen">
        <source></source>
        <translation>通知はありません</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ で開く</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>kelto のリストから削除 — 通知自体は残ります</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>ホーム</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>ページを追加</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: スリープ防止</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>無制限</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15分</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30分</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1時間</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2時間</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4時間</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ %@ にリセット</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間 %lld 分</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>新月</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>半月</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>満月</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>満ちていく月</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>欠けていく月</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>第%lld週</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>テキスト</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>設定 → ページとウィジェット で場所を入力してください</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>日の出</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>日の入り</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>晴れ</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>快晴</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>おおむね晴れ</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>おおむね快晴</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>一部曇り</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>霧</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>霧雨</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>着氷性の霧雨</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>小雨</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>雨</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>大雨</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>着氷性の雨</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>雪</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>霧雪</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>にわか雨</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>にわか雪</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>雷雨</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>ひょうを伴う雷雨</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>曇り</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>場所が未設定</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>読み込み中…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>サンフランシスコ</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>ニューヨーク</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>サンパウロ</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>ロンドン</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>ベルリン</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>イスタンブール</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>ドバイ</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>インド</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>シンガポール</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>上海</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>東京</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>シドニー</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ブックマーク %@ を開く</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>設定 → ページとウィジェット でアドレスを入力してください</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>今</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が完了し、応答を待っています</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld / %lld 個のセッションが作業中</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>設定 → ページとウィジェット で場所を入力してください</translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld°</numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 日</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を削除</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を左へ</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を右へ</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>サイズ: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld へ</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>ドラッグでサイズを変更</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ のサイズを変更</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ここにウィジェットを配置（%@）</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>空きスペース、%lld 列、%lld 行</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>ウィジェットを選択</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>このページは空です</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>ウィジェットを編集…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ドラッグで %@ と %@ の幅を配分</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ と %@ の境界</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>サイズを選択</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>このサイズのみ</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>サイズ %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — 現在の状態</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@（%2$@）</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 行に空きがありません</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>実行中のもの（タイマー、作業中のエージェント、音楽）を表示します。何も実行されていないときは、ここで選んだものを表示します。</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>ページに追加</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 空きがありません — 先にウィジェットを削除するか小さくしてください</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>このページに空きがありません</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>すべてのウィジェットが配置済みです</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>破棄</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>適用</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>ページを残す</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>ページを削除</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>新しいページ</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>これ以上ページを追加できません</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>既に単独です</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>離すとこのウィジェットで新しいページを開きます</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>ここには新しいページを作れません</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ 標準</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>編集</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>インジケーター %@ を削除</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>ドラッグまたはクリック: 小</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>ドラッグまたはクリック: 大、サイド全体</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を小さくする</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を大きくする</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>やはりページを残す</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>ページを削除 — ✓ で確定</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld を残す</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld を削除</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code はサインインしていません — エージェントタブで「サインイン」をクリックしてください。</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>10分経っても応答がありません</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code が終了しました（%d）</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex はサインインしていません — エージェントタブで「サインイン」をクリックしてください。</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>コード</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>先に「コード」用の既存のプロジェクトフォルダーを選択してください。</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>応答なし</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Codex CLI が見つかりません</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code が見つかりません</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>このセッション ID は再開できません。</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>元のプロジェクトフォルダーが利用できなくなりました。</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>ここで返信するには %@ のコマンドラインをインストールしてください。</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>このプロジェクトでは kelto の返信が既に実行中です。</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>このセッションは他の場所で書き込まれたばかりです。少し時間をおくと再び返信できます。</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>サインインが変更されたか準備ができていません — プロバイダーを確認してください。</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>このチャットはその間に他の場所で変更されました。開き直してください。</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>15分経っても応答がありません</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>セッションまたはプロジェクトフォルダーが無効です</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>セッションの応答が無効です</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex が終了しました（%d）</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>とても高い</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>最大</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>ウルトラ</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>最小</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が作業するフォルダー</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>選択</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ のチャットが定義されていません</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Codex の応答ファイルを作成できません。</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>応答 %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>接続できません: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>応答が大きすぎます。</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>タイムアウト</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無効なアドレス: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>トークンは https 経由か、このコンピューターにのみ送信されます: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>応答なし（%d）</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>コマンドが定義されていません</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が見つかりません</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>プロバイダーをセットアップ</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>エージェントはまだ接続されていません</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Claude または Codex のアカウントを接続してください</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · スクロールで2つの上限（5時間と週）を切り替え</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · クリック</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · 最終取得値</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>コピー</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>コードをコピー</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify が応答しません</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>先に Spotify を開いてから、もう一度お試しください。</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Spotify の操作を許可しました。</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>前へ</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>次へ</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>シャッフル: オン</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>シャッフル: オフ</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>再生</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Spotify を開く</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify は起動していません</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify は何も再生していません</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>許可なし</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>再生していません</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>新しいチャットを開始</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>新しいチャット</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>標準 · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>推論の強さ</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>他のフォルダー…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>チャット — 会話のみ、ツールなし</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>コード — プロジェクトフォルダーで作業し、ファイルを変更できます</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ツール: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>プロジェクトで続ける…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>返信を送信</translation>
    </message>
    <message id="%@ · %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ · %@</numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@、%@%@</numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation>、実行中</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>すべてのセッション</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · ターミナルから</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ から</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex アプリ</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude アプリ</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が作業中…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>このセッションに切り替え</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@、%@（%@）、</numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>作業中</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>待機中</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>セッションなし</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 件作業中</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>すべて待機中</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>セッション: %lld、</numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>セッション</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@（%@） · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>チャットで開く</translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@、%@、%@</numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>· %@ · %@</numerusform>
        </translation>
    </message>
    <message id="Starte Claude Code oder Codex im Terminal">
        <source></source>
        <translation>ターミナルで Claude Code または Codex を起動してください</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>現在のチャット</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>すべて</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>すべてのプロジェクト</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>チャットを更新</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>プロジェクトフォルダーが見つからないか、チャットがまだ作業中です。先に確認してください。</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>チャットを読み込み中…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>ローカルのチャットはありません</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code と Codex · 新しいチャットはここから直接始められます。</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>すべてのチャット</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>プロジェクトで作業</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>コードは選択したプロジェクト内のファイルを変更できます。</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>プロジェクトなし · 会話のみ</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>他のプロジェクトフォルダー…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>プロジェクトフォルダー</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ライブ · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>最近のチャットを表示</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>アクティブなセッションを表示</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>チャットはあなたのアカウントで実行されます</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が入力中…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ へのメッセージ…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ との新しいチャット</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>モデル、推論の強さ、モードは上で設定します。</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>下に入力してください — Enter で送信します。</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>メッセージを送信</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>未接続</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>公開バッテリーサービスを持つアクセサリーが見つかりません</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>バッテリーサービスを持つアクセサリーを検索中…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>アクセサリーに接続中…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth を利用できません</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>アクセサリーが切断されました。最後の残量は時刻付きで表示されたままになります。</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>バッテリー残量を受信しました</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>スマートフォン連携サービスに接続できません</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>切断されました。更新するには再度ペアリングしてください。</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ に接続済み</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… 省略: メッセージが長すぎるため全文を保持できませんでした。</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>大2つを横に並べる</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>3つを横に並べて2行</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 文字</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 行</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ から</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>ピン留め</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>リンク</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>色</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>画像</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>ミュート</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>明るさ</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>ライト</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>ダーク</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>空けておく</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>各エージェントをそれぞれの色のバーで</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>各エージェントをリングで</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>主エージェントの上限</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>主エージェントをリングで</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>最も厳しい上限がリセットされる時刻</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>作業中のセッション、完了すると緑</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>会話中は点を表示</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>時と分</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>曜日と日</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO 週番号</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>別の場所の時刻</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>指定日までの日数</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>実行中の集中タイマー</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>1日のうち経過した割合</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>1年のうち経過した割合</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>次の日の出または日の入り</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>今日の月相</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>予定までの分数</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>未完了のリマインダー</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>1つのウェブサイトをワンクリックで</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>音楽再生中のカバー</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>単語や絵文字</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>充電残量、20% 未満で赤</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>プロセッサー負荷</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>使用中のメモリ</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>空き容量</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>1秒あたりのダウンロード量</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>出力音量</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>最後の再起動から</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE、EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>ロック中に点灯</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>使用中は緑/オレンジ</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>シェルフのファイル数</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>コピーした項目の数</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>コンピューターのスリープを防いでいる間、リング内にカップを表示</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>時刻</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>日付と世界</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>コンピューター</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 「%@」は既知のフィールドではありません</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: コマンド「%@」が見つかりません</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>サーバーが HTTP で応答しません。</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>アドレスは %@ へリダイレクトされます — チャットはリダイレクトに従いません。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>サーバーの応答（HTTP %lld）。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>サーバーが応答しません — %lld 秒後に中止しました。</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>サーバーの応答が %lld KB を超えています — 中止しました。</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>サーバーに接続できません: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>使用量ファイルがありません。</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>使用量ファイルが（まだ）存在しません — 作成されしだい kelto が読み取ります。</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>使用量コマンド</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>チャットコマンド</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>再開コマンド</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>名前がありません。</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>使用量もチャットもありません — このプロバイダーは kelto で何もできません。</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ がありません。</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ が %@ を起動します</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」はこのコンピューター上の実行可能なプログラムではありません。</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ にはメッセージ用の {message} が必要です。</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>アドレスが有効な URL ではありません。</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>https のみ — 暗号化なし（http）はこのコンピューター宛てのみ。</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>チャットの送信先: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>使用量を読み取れませんでした（JSON ではありません）。</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>使用量に「windows」がありません — ノッチにバーは表示されません。</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>使用量を読み取りました: %lld 個の時間枠</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>ファイルから</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>コマンドから</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>コマンド</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>チャットなし</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>プロバイダーはまだセットアップされていません</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ にはまだ設定が必要です</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>kelto が連携する AI プロバイダー — 組み込みのものとユーザーが追加したもの、それぞれできること。</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>kelto の起動方法と設定の開き方。</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>kelto の言語。既定では英語です。</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>開いたノッチの見た目 — 黒、Liquid Glass、スモークガラス。</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>ノッチの位置とポインターへの反応。</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>ノッチの左右に表示するもの（閉じたとき・開いたとき）。</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>開いたノッチのページと、そのウィジェットに必要なもの。</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>通知が届いたときにノッチから飛び出す吹き出し。</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>キーボードショートカット、%@+数字、スワイプ。</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>ノッチに表示する上限、その取得元、再読み込みの頻度。</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>ノッチのチャットで話すエージェント。</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>ノッチにドラッグしたファイルを後で使うために保管します。</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>コピーしたものをノッチにリスト表示 — テキストと画像。</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>スマートフォンと対応アクセサリーのバッテリー残量。</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>kelto がデスクトップに必要とするもの、ログの保存場所、初期状態へのリセット。</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>バージョンと背景。</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>ノッチ</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>コンテンツ</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>JPEG に変換</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>PNG に変換</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>HEIC に変換</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>縮小</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>位置情報を削除</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>背景を削除</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>テキスト認識</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>1つの PDF にまとめる</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>圧縮</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>変換中…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>縮小中…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>位置情報を削除中…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>切り抜き中…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>テキストを読み取り中…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>PDF を作成中…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>圧縮中…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を書き込めません</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>既に %@ px より小さい</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>画像ではありません</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>被写体が見つかりません</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>読み取れません</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>画像でも PDF でもありません</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>読み取れるファイルがありません</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>キャンセルしました</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>テキストをコピーしました（%lld 行）</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>新しいファイル 1 個</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>新しいファイル %lld 個</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個をスキップ%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>何もすることがありません</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>位置情報なし</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>形式</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>ファイルが利用できなくなったか、kelto にアクセス権がありません。</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>一部のファイルをシェルフに置けませんでした。ファイルがまだ存在し、kelto がアクセスできるか確認してください。</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>シェルフに置きました — 別の操作が実行中のため「%@」は待機しません</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ページ</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>シェルフ（%lld 個のファイル）</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>kelto へようこそ</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>ノッチの使い方</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>どのプロバイダーを使っていますか？</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>サインイン</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Claude を安全に接続</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>接続を確認</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>ウィジェットとアクセス許可</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>画像ツールがありません</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>もう一度クリックすると、ピン留めしたものも含めすべての項目を削除します</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>すべての項目を削除</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>本当にすべての項目を削除</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>リストを消去</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>よろしいですか？</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>大きく表示</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>全文を読む</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>ピン留めを外す</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>ピン留め — 常に上に表示され、削除されません</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>リストから削除</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>項目をコピーします</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>ピン留め</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>開く</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>テキストまたはアプリを検索</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>コピーした項目を検索</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>検索をクリア</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」に一致するものはありません</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>クリップボード履歴はオフです</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>まだ何もコピーしていません</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>設定 → クリップボード</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>開いたノッチでジェスチャーを受け取るために必要です。</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>アクセシビリティ</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto はデスクトップのアクセシビリティバス（AT-SPI）を、確実な横スワイプ、一部のショートカット、システムコントロールに使用します。Grok の使用量と、オプションの通知ウィジェットにも必要です。</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>許可しなくても kelto は使え、ページをクリックして切り替えられます。ジェスチャーと上記の機能は制限される場合があります。</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>これらの機能が必要な場合にのみオンにしてください。後からデスクトップの設定でオフにできます。</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>このデスクトップにはアクセシビリティバス（AT-SPI）がありません。</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>許可済み</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>未許可</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>システム設定で表示…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>アクセシビリティ設定を開く…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>そこでアクセシビリティをオンにしてから、このウィンドウに戻ってください。</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>アクセシビリティをオンにする</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>このセッションのアクセシビリティバス（AT-SPI）をオンにします。</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>セットアップ</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>確認する項目はありません。</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>再確認</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>お使いのものを選んでください — すべてを接続する必要はなく、後から追加できます。</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>その他のプロバイダー — 近日対応またはブラウザーのみ</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Claude は選択されていません。選択したプロバイダーには Claude のログイン情報へのアクセスは不要です。</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>ローカルのチャットとプロジェクト</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Codex と Claude Code について、kelto は各ツールのローカルのログイン状態、使用量の記録、セッションを読み取ります。チャットを続けると、メッセージは選択したツールを通じてそのプロバイダーに送信されます。</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto が読み取るのは、kelto で開いたプロジェクトのフォルダーだけです。ファイル全体へのアクセスを設定する必要はありません。</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · ログイン情報</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Claude の5時間と週の上限を取得するため、kelto は Claude Code のログイン情報を読み取ります。キーリング（Secret Service）の項目「Claude Code-credentials」、なければ Claude Code 自身の認証情報ファイルです。ログイン情報は Anthropic へのリクエストに使われ、kelto はそのコピーを保存しません。</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto は Claude Code 自身と同じ方法でログイン情報を読み取ります。同意はここで一度行えば維持されます。同意しない場合、Claude の正確な上限は表示できません。</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Claude のログイン情報へのアクセスを許可</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>ログイン情報を読み取り中…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>kelto を開くには、画面上端のタブにポインターを移動します。</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>このセットアップは、設定 → プロバイダー →「セットアップを表示」からいつでも開けます。</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>不足しているアクセス許可は、後から 設定 → アクセス許可 で付与できます。kelto を更新しても選択内容は保持されます。</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>カレンダーサービス（Evolution Data Server）が応答しません。このまま続行できます。</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Claude Code または Codex のタスクが完了、失敗、停止したとき、ノッチが閉じていてもデスクトップが通知できます。クリックするとノッチで開きます。</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>完了したタスクを通知</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>通知を許可…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>デスクトップ通知を許可済み</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>通知サービス（org.freedesktop.Notifications）が応答しません。このまま続行できます。</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ステップ %lld / %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>スキップ</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>インストール…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>許可…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>ターミナルでサインイン…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>サインインページを開く</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>ターミナルでのサインインを待っています…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>プロバイダーが選択されていません — このまま kelto を使い、後から 設定 → プロバイダー で追加できます。</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>サインインするとターミナルでツール自身のログインが実行され、ブラウザーでプロバイダーのページが開きます。その後、kelto はツールがどのアカウントでサインインしているかを読み取ります。</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto は AI プロバイダーをノッチに表示します。</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>上限の残り</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>チャットと Claude Code・Codex のセッション — プロバイダーが許可する範囲で続行</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>タスク完了時の通知</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>すべてのアクセスはあなたが決めます</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>まず目的を説明します。許可はデスクトップ上でご自身で行います。どのステップもスキップできます。</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>AI のログイン情報はプロバイダーの元に残ります。Claude ではキーリングがパスワードを求めることがあります。パスワードはキーリング自身のダイアログにのみ入力します。</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>ブラウザーや Web アプリからはチャットを読み取りません。プロバイダーが公式に提供していないものは「利用不可」と表示されます。</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>サブスクリプションに API の利用が自動的に含まれるわけではありません。API キーが必要な場合は、kelto が事前にお知らせします。</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>このシステムでは利用できません。</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>これらは対応するウィジェットにのみ必要です。今すぐセットアップする必要はありません。</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>今日と明日の予定を、デスクトップのカレンダー（Evolution Data Server）から読み取って表示します。カレンダーウィジェットは予定を読み取るだけで、作成はしません。</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>カレンダーへのアクセスを要求…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>カレンダー設定を開く…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>未完了のタスクを表示し、クリックで完了にし、新しいタスクを追加できます。そのため kelto はタスクリストを読み書きします。</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>タスクリストへのアクセスを要求…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>タスクリスト設定を開く…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · 操作</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>再生中の曲を読み取り、このコンピューターで再生を操作します。先に Spotify を開いてください。接続すると Spotify のメディアプレーヤーインターフェースにアクセスします。他のアプリケーションへのアクセスが開かれることはありません。</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Spotify を接続…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>クリップボードとシェルフ</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>クリップボードは、履歴をオンにしたときだけコピーした内容を記録します。項目はこのコンピューターに保存され、設定で特定のアプリケーションを除外できます。</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>クリップボード履歴をオンにする</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>シェルフは、ドラッグしたファイルや選択したファイルを受け取ります。</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>このコンピューターのバッテリーは許可なしで表示されます。アクセサリーは Bluetooth で読み取ります。スマートフォンには確認済みのペアリング（KDE Connect）が必要で、近くにあるだけでは不十分です。</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth とローカルネットワークは、デバイスをセットアップしたときにのみ使用されます。すべてのアクセサリーがバッテリー残量を報告するわけではありません。</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>このオプションのウィジェットは、他のアプリケーションが送る通知を表示します。アプリケーション名とプレビューは、現在のセッションの間このコンピューターにのみ保持されます。後から 設定 → 通知 でオンにでき、プレビューを非表示にすることもできます。</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>開いたノッチ</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>ガラスのデザインは kelto が自ら描画します。背後の色は透けず、ガラスには選んだ色だけが付きます。閉じたノッチはどのデザインでも黒です。</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>ガラスの色</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>背景色</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>背景はこの Rezir プレビューに適用されます。</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>カード</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>「システムと同じ」は、アニメーションを減らすデスクトップの設定に従います。</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>カードの下に影</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>開いたカードを背後のウィンドウから浮き立たせます。</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>アニメーション</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>「常に控えめ」は、バネの動きを短いクロスフェードに置き換えます。</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>設定ウィンドウの外観</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>「システムと同じ」は、デスクトップのライト/ダークのスタイルに従います。</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>このウィンドウ</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>ノッチの内容は常に暗い背景に明るい色で描画されます。</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>「チャットとセッション」には、Claude Code と Codex のローカル履歴が表示されます。そのまま続けることも、プロジェクト内で新しく始めることもできます。コードはプロジェクトのファイルを変更できます。追加の許可は引き続きプロバイダーが確認します。ブラウザーでのチャットはこのローカル履歴に含まれません。</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>プロバイダー…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>チャット対応のプロバイダーはまだありません</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>1つセットアップすると、ノッチでチャットできます。</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>チャット相手</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>チャット対応の独自プロバイダーは、ここに自動で表示されます。</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>開いているチャットを記憶</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>戻ったときに同じチャットが開いたままになります。オフにすると、最近のチャットとプロジェクトが再び表示されます。下書きは保持されます。</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>。ノッチの検索の横にもあります。</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>オンにするまでオフです。パスワードマネージャーが非表示と指定したものはリストに入りません。自分で入力してコピーしたパスワードにはその指定がないため、スイッチは最初オフになっています。</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>コピーした項目を記憶</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>あらゆるテキスト（リンク、スニペット、数字）と、コピーした画像やスクリーンショット。</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>コピーした内容へのアクセス</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>制限なし — デスクトップは確認を求めません</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>消去</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>記憶済み</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>リスト</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>新しいものが先頭、ピン留めしたものは一番上 — 上限には数えられず、自動で削除されることはありません。ノッチでは: 入力で検索、↑ ↓ で選択、⏎ でコピー、スペースでカードを展開。このコンピューターの「~/.local/share/kelto」にのみ保存されます。</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 件</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>最大</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>リストがいっぱいになるまで</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1日</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7日</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30日</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>保持期間</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>カード</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>記憶しないアプリ</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>これらのアプリでコピーしたものは読み取りもしません。パスワードマネージャーは最初から登録されています。</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto はアクティブなウィンドウのプロセスからアプリを判別します。Wayland アプリのウィンドウや Flatpak のアプリはこの方法では判別できないため、そこでのコピーはこのリストでは防げません。</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>アプリを追加…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>まだありません</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>リストを消去しますか？</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>記憶したすべての項目と画像が、ピン留めしたものも含めて削除されます。</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix、kelto のキャラクター</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>Rix と一緒に</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>バージョン %@（%@）</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>AI エージェントのためのノッチ表示 — Claude、Codex、Grok の残り、さらにシェルフ、クリップボード、Spotify、チャット。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>詳細</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>バージョン</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>ビルド</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto にはドックのアイコンもウィンドウもありません — ノッチがアプリです。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>自動起動の項目を作成できませんでした。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>自動起動の項目を削除できませんでした。</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>設定を開く方法</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>どちらか一方は常にオンのままです。kelto をもう一度開く（アプリケーションメニューから）と、このウィンドウも表示されます。</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>ステータスエリアのアイコン</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>クリックすると設定が開きます。</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>開いたノッチの歯車</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>カード下のバーの右端。</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>終了</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>kelto を再び起動するまでノッチは表示されません。</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>この選択は kelto にのみ適用されます。既定の言語は英語です。</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>アプリの言語</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>kelto を再起動できませんでした。アプリを終了してもう一度開いてください。</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>選択した言語をすべてに反映するには kelto を再起動してください。</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>kelto を再起動</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>ショートカットを削除</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ は既に別のプログラムが使用しています。現在のショートカットはそのままです。</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ はこのキーボードにありません。現在のショートカットはそのままです。</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>このセッションではシステム全体のショートカットを割り当てられません。現在のショートカットはそのままです。</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>キーを押してください…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>記録</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>この方法で開いたカードは、ショートカットをもう一度押すか、Esc を押すか、別の場所をクリックするまで開いたままです。</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>ノッチを開閉</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>どのアプリでも、許可なしで。</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>開いたノッチで</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ で番号を表示、%@ … %@ でページへ移動</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を押している間、前面のアプリを押しのけずにノッチがキーボード入力を受け取ります。アクセシビリティバスが必要です。</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>タッチパッドとマウス</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>横スワイプでページをめくる</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>開いたカードの上で2本指を左右に。</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>感度</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>次のページをどこまで引き込む必要があるか: 低は3分の1、中は4分の1、高は7分の1。素早くはじけば常に切り替わります。</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>上下で5時間と週を切り替え</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>エージェントウィジェットがあるページで、全エージェント共通。</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>まだ確認していません</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>通知サービスに接続できません</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>セッションバスが kelto の受信を許可していません</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>受信できるセッションバスがありません</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>通知を監視できません</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>新しいバナーを受信中</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>吹き出し</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>サイズ</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>大は中の1.5倍、小は3分の1小さくなります。文字とアイコンも合わせて拡大します。</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>タスク</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code と Codex: 完了、エラー、キャンセルをデスクトップ通知で、それぞれ1回だけ。</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>デスクトップ通知</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>許可…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>他のアプリ</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>そのために kelto は、プログラムが通知サービスに送る通知をセッションバス上で受信します。デスクトップのバナーはこれまでどおり表示されます。何も保存・記録されず、リストはメモリ上にのみ存在します。</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>他のアプリの通知を表示</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>メッセージ、メール、カレンダーなどのバナーが、右上ではなくノッチの下に吹き出しで表示されます。クリックで通知を元のアプリで開き、スタックのアイコンで最近の通知を表示します。</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>状態</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>プレビューテキストを非表示</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto は通知がどのアプリから来たかだけを表示します。</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>消去</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>確認済み</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>このセッションで %lld 件</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>空</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld を左へ移動</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>左へ移動</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld を右へ移動</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>右へ移動</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ページ %lld を削除</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>ページ</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>ここでの上から下が、ノッチでの左から右になります。番号は %@+数字 に対応します。ページ上のウィジェットはノッチ自体で変更します。ページのコンテキストメニューの「ウィジェットを編集…」、空のページの「ウィジェットを選択」、またはスクリーンリーダー向けのタブの操作「ページを編集」を使います。ページは常に1つ残ります。</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>開くとき</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>カードを開いたときの表示</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>シェルフにファイルがあればシェルフへ</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>リセット</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>ページを標準に戻す</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>タイマーと音楽の1ページ。シェルフ、クリップボード、チャットの内容は保持されます。</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>それ以外の場合は上の選択が適用されます。</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>そのためにはシェルフをウィジェットとしてページに配置する必要があります。</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>ウィジェット用の情報</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>ページとノッチの横に適用されます。天気と日の出・日の入りは Open-Meteo（アカウント不要）から30分ごとに取得します。予定とリマインダーは、初めて表示するときに一度だけアクセスを求めます。</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>例: ウィーン</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>天気と日の出・日の入りの場所</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>例: %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>例: 休暇</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>カウントダウンの日付</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>例: 🚀 や 集中</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>アクセス許可</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Linux デスクトップには、他のシステムのようなアクセス許可はありません。サービスが動作していてオンになっているか、そうでないかだけです。kelto は機能に必要なときだけ確認します。</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>オンにする</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>デスクトップのアクセシビリティバス（AT-SPI）: %@+数字、システムコントロール、他のウィンドウの読み取りに使用します。</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>カレンダーとリマインダー</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: ウィジェット用の予定とタスク。</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>キーリング</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>デスクトップの Secret Service: 独自プロバイダーの API キー。</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>プログラムが送る通知をセッションバス上で受信します。</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>デスクトップのプレーヤーインターフェース（MPRIS）を通じて曲名を読み取り、再生を操作します。許可は不要で、Spotify が起動していれば使えます。</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>すべてのアクセス許可の説明を開く…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>利用不可</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>接続可能</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>応答なし</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>受信中</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>フォルダー</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>診断ログ</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt と grok-usage.txt、それぞれ最後の20行。</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>独自プロバイダー</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>プロバイダーごとに1つの JSON ファイル。</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>初期状態に戻す</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>リセット…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>すべての設定をリセットしますか？</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>すべての設定</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>配置、ページ、外観、ジェスチャー、ショートカット。シェルフ、クリップボード、チャット、サインインは残ります。</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>ポインター</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>横から入るとすぐに開く</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>ポインターが画面端に沿ってトップバーを通ってきた場合、ノッチは待たずに開きます。</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>ポインターがノッチを通り抜ける</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>本来ポインターはノッチを飛び越えます。kelto は見えないように通り抜けさせ、画面が途切れなく感じられます。</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>触覚フィードバック</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>開くとき、ページをめくるとき、スナップするときに、対応するトラックパッドで軽いクリック感を返します。</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>開くまでの時間</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>短いほど速く感じますが、通りすがりでも開きやすくなります。標準は 0.12 秒。</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> 秒</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>ノッチでの表示</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>kelto が音量や明るさを設定できない画面では、デスクトップ自身の表示が使われます。音量のクリック音は鳴りません。</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>ノッチに音量と明るさを表示</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>利用不可</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>新しいサウンド出力を表示</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>ヘッドホンを接続、スピーカーを選択: ノッチが新しいデバイス名を短く表示します。</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>電源アダプターの接続を表示</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Caps Lock の切り替えを表示</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>キーのレベルを、同じ16段階のバーとしてノッチに表示します（%@ を押しながらでより細かく）。</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>別のプログラムがこれらのキーを使用しています — そのプログラムの表示が使われます。</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>このセッションではプログラムがキーを引き継げません — システムの表示が使われます。</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>一部のキーを別のプログラムが使用しています — それらにはそのプログラムの表示が使われます。</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>プライバシー</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>画面共有で非表示</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>ビデオ通話、画面共有、録画で他の人にノッチが見えなくなります。</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>配置</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>表示方法</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>「自動」では、カメラの切り欠きがないディスプレイで独立したアイランドを使用します。ページ、シェルフ、操作は同じです。</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>位置</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>「上中央」は実際のカメラの切り欠きに沿います。それ以外の位置では、同じカードが開くタブになります。</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>メインディスプレイ</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>ディスプレイ</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>ポインターで開く場所</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>幅</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>奥行き</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>奥行きは画面端から数えます。小さくすると、ポインターが端まで届く必要があり、通りすがりでは開きません。</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>描画されたノッチ全体 — カメラの切り欠きとその横のサイド。開いている間はカード全体が反応範囲になり、読んでいる途中で閉じません。</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>反応範囲</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld（全体 %lld × %lld ポイント）</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> （縮小して描画）</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>独自プロバイダー…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>別のアカウントでサインイン</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>追加</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>プロバイダーまたはアカウントを追加</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>まだ何も定義されていません</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>できること: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>プロバイダーカタログ</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>既知の AI プロバイダー %lld 件と、それぞれで kelto ができること。</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>「ブラウザーのみ」はプロバイダーのページを開きます — そのプロバイダーのチャットやタスクは kelto では使えません。コマンドラインか HTTP インターフェースがあれば、独自プロバイダーとして追加できます。API キーは通常、サブスクリプションとは別に課金されます。</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>詳細設定</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — %lld 行目</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>プロバイダーは読み込まれましたが、この部分は無視されます。</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>ファイルは読み込まれませんでした。括弧と引用符を確認してください。必須なのは「id」と「name」だけです。</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>プロバイダーファイル</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>プロバイダーごとに1つの JSON ファイル — 「プロバイダーを追加」で自動的に作成されます。</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>フォルダーを開く</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>再読み込み</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>ファイル形式</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>使用量はファイルかコマンドの出力から取得します: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}。チャットはコマンド（{message} と {session} が挿入されます）か HTTP で行います。キーはファイルではなくキーリングに保存してください。</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>フォルダーに例を作成</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ の詳細</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>キーがファイルに平文で保存されています。</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>キーリングへ移動</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>kelto に表示しない</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>ファイルマネージャーでファイルを表示</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>削除…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>ターミナルで</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>ページを開く</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>再度サインイン</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」を削除しますか？</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>ファイルはゴミ箱に移動し、保存されたキーはキーリングから削除されます。</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto は AI プロバイダーと連携します</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>上限の残りをノッチでひと目で確認</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>アプリを切り替えずにすばやく質問</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Claude Code と Codex の実行中のセッション</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>下から使っているプロバイダーを選ぶか、独自のものを追加してください。タイマー、音楽、シェルフ、クリップボードはプロバイダーなしでも使えます。</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>kelto 内</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>「セットアップ済み」は、kelto がサインインを確認したばかりであることを示します。Claude Code と Codex コマンドラインはそれぞれ1つのアカウントでサインインします。別のアカウントでサインインすると、そのアカウント専用のチャットと数値が使われ、元に戻すと最初のアカウントのものが戻ります。</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>その他のプロバイダー</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>独自プロバイダー</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>コマンドラインまたは HTTP インターフェースを持つサービス用: 使用量、チャット、またはその両方。</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>プロバイダーを追加…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>初期セットアップ</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>初回起動時の手順: プロバイダーの選択、サインイン、確認、通知。</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>セットアップを表示</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>バーの色</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} はメッセージに、{session} はコマンドが返すセッションに置き換えられます。kelto はシェルを介さずにコマンドを直接起動します。</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>キーはファイルではなく Secret Service のキーリングに保存されます。API キーは通常、サブスクリプションとは別にプロバイダーから課金されます — kelto はその費用を表示しません。</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>チャットがない場合、プロバイダーは使用量のみ表示されます。</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>プロバイダーを追加</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>確認</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>コマンドラインまたは HTTP インターフェースを持つサービス用。kelto は保存前に入力内容を確認します。</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名前</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>例: マイエージェント</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>アプリ（アプリケーション ID、任意）</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>例: com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>アプリがアイコンを提供し、ノッチでクリックすると開きます。</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>ファイル</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>選択…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>my-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>想定される形式: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}。使用量がない場合、ノッチにはこのプロバイダーのバーが表示されません。</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>my-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>再開（任意）</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>my-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>アドレス</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API キー（任意）</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>応答フィールド</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>セッションフィールド（任意）</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>確認</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>大3つを横に並べる。</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>5つを横に並べる。</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>ファイルをノッチにドラッグすると、ドラッグ中に広がってシェルフが開きます。各ファイルはコピーされ、名前はそのままです。外へドラッグすると任意のウィンドウにコピーでき、その後カードは別の場所をクリックするまで開いたままです。クリックで選択、%@ と %@ で複数選択、空白部分のドラッグで範囲選択、ダブルクリックで開きます。</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>ファイルなし</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個のファイル</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個のファイル</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>シェルフ内</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>タイル</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>コピーした画像もシェルフに置く</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>画像はいずれにせよクリップボードに入りますが、これによりファイルとしてもここに保管されます。</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>シェルフを空にしますか？</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>シェルフのファイルはゴミ箱に移動します。元のファイルは元の場所に残ります。</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を再び許可</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を自動で表示しない</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>状態</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>閉じたとき</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>開いたとき</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>枠</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>外側</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>内側、ノッチの横</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>実行中のもの（タイマー、作業中のエージェント、Spotify）を表示します。何も実行されていないときは、下のアイコンが表示されます。</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>自動で表示しない</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>大 — サイド全体</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>閉じたノッチの形</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>サイドの幅</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>ファイルのドロップとチャットの返信を右側に表示</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>少しの間表示した後、選択したアイコンに戻ります。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>サイドをクリックして設定します。ノッチでも設定できます: 長押しすると、角でサイズを変更、「+」で2つ目を追加、「−」で削除します。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>サイドをクリックして設定します。</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>左</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>右</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>閉じたとき</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>開いたとき、内側</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>開いたとき</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@サイド、%2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>小2つの代わりに大1つ。音楽ではカバー、曲名、アーティストを表示。</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>インジケーター1つのときのみ: 内側の枠を「なし」にすると空きができます。</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@サイド: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>表示</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>バーの色: Claude は赤、Codex は青、Grok は白、独自プロバイダーはそれぞれの色。</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>まずセットアップすると、ここで設定できるようになります。</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>メインプロバイダー</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>閉じたノッチのバーで最初に表示されます。</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>バーとカードの表示</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>標準: 両方の上限を一緒に。閉じたノッチでは、より厳しい上限を表示します。Grok は週の上限のみ表示します。</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>更新</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>Claude の使用量の問い合わせは、頻繁すぎると制限されます — 30秒未満にしてもあまり効果はありません。</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>開いているときの間隔</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>閉じているときの間隔</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>今すぐ更新</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>今すぐ再読み込み</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>間隔は次に開閉したときから適用されます。</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>数値の取得元</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>読み取るのは数値とタイムスタンプだけです。ログ内の会話内容は解析されず、このコンピューターの外に送られることもありません。</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>ログインなしで Claude を推定</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>5時間あたりの予算、ローカルのログから集計します。</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>ドロップ</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ドロップして%@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>これらのファイルには使えません</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>変換</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個を選択</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>共有</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>操作</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>その他の操作</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>シェルフを空にする</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@、シェルフに追加中</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>プレビュー</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個のファイルをコピー</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>すべて選択</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個のファイルを削除</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>ここにファイルをドラッグ</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>元のファイルはそのままの場所に残ります。</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>今日のバッテリー履歴</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>バッテリーウィジェットが配置され、kelto が動作している間、ローカルに記録されます。消費量はパーセントポイントで、記録の途切れや充電中は含まれません。</translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld %</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld パーセントポイント消費</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>履歴を保存できませんでした</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>充電残量 · 緑 = 充電中 · 記録された時間のみ</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>今日の履歴は今から記録されます。</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>充電中</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>電源アダプター接続中</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>バッテリー残量を読み取り中…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>バッテリー残量を取得できません</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>バッテリーが見つかりません</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>デバイスのバッテリーをセットアップ</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>カレンダーサービス（Evolution Data Server）が応答しません</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>予定にはアクセスが必要です</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>カレンダーへのアクセスなし</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>アクセスを許可</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto にはカレンダーへのアクセスが必要です</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>設定 → プライバシー → カレンダー</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>システム設定を開く</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>今日と明日は予定なし</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>明日</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>参加</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>カレンダーを開く</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>カレンダーへのアクセスを許可</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>今日の予定はありません</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>今日と明日の予定はありません</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>カレンダーは空いています</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>今日と明日</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>終日</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>明日</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>明日 · 終日</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>進行中 · 終了 </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>明日 </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>今日、%@、第%lld週</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>ディスプレイ</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>サウンド</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>サウンドをミュート/ミュート解除</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>サウンド設定でサウンド出力を選択</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>サウンド出力を開く</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>デスクトップのサウンド設定を開きます。そこでコンピューター全体の出力を選んでください。</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>表示のみ。オン/オフはデスクトップの設定でのみ切り替えられます。</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>許可</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>サウンド設定を開けませんでした</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>デスクトップのサウンド設定を開いて、スピーカーや他のデバイスを選択してください。</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>オフにする</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>スリープ防止をオフ</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>コンピューターをスリープさせない — 右クリックで時間を指定</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>メモがいっぱいです – 残りは入りません</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>メモ… 削除するまで残ります</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>通知はオフです</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>許可がありません</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>接続がありません</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>通知を表示</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 件の通知を表示</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>kelto のリストのみ消去</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>新しいバナーがここに表示されます。リストは終了するまで保持されます。</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>設定で通知をオンにしてください。</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>新しいリマインダー…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>保存されていません</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>来年</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>昨年</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 年後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 年前</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>来月</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>先月</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld か月後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld か月前</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>来週</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>先週</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 週間後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 週間前</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>明後日</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>一昨日</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 日後</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 時間前</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分前</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 秒後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 秒前</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未完了 %lld 件 — リマインダーを開く</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>To-do: 未完了 %lld 件</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>リマインダーへのアクセスを許可</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>未完了の項目はありません</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>未完了</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>カレンダーサービス（Evolution Data Server）が応答しません。</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>リマインダーへのアクセスなし</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto にはリマインダーへのアクセスが必要です</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ を完了</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>メモリ</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld %</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ / %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 空き</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>分</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>分 または H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>タイマーの正確な時間</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>残り時間を再設定 · 例: 97 または 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>分 または H:MM · 例: 97 または 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>タイマーの時間</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>1分から12時間の範囲で入力してください。</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>開始</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>一時停止中</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 実行中</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>時間を設定…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>正確な時間を設定</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>タイマーの時間を設定</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>タイマー、%@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 分</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>終了時のサウンド: オン</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>終了時のサウンド: オフ</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>集中 ↔ 休憩</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>最高: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>最低: %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld ～ %lld 度</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>設定で場所を選択してください</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>アクセサリーを削除</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>スマートフォン</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>残量は KDE Connect を通じて、ローカルで暗号化されて届きます。古い値には時刻が付きます。切断後は再度ペアリングしてください。</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>スマートフォンに KDE Connect をインストールし、KDE Connect でこのコンピューターとペアリングしてください。両方のデバイスで確認を求められます。その後、kelto がスマートフォンのバッテリー残量を読み取ります。</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>接続</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>切断</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>デバイスの登録を解除</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>ペアリングを中止</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>スマートフォンをペアリング</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Bluetooth アクセサリー</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>ワイヤレスイヤホンの多くは、左右のイヤホンと充電ケースの残量を公開の Bluetooth バッテリーサービスで提供していません。モデルがこのサービスを提供している場合にのみ表示されます。スピーカー、紛失防止タグ、その他のアクセサリーの値を作り出すことはありません。</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>公開 Bluetooth バッテリーサービスを持つアクセサリーは、残量を kelto に直接報告できます。</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>接続</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>検索を停止</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>アクセサリーを検索</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>幅の広いウィジェットの1日の消費量は、このコンピューターのものです。</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>上部</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>下部</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>側面</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15秒</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30秒</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45秒</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1分</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2分</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5分</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10分</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>推定しない</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>25万トークン</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>50万トークン</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>100万トークン</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>200万トークン</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>500万トークン</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Claude Code のログインを通じた Anthropic 自身の使用量表示 — /usage と同じ値です。ログインの期限が切れると、Claude Code が自動で更新します。</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Codex CLI がセッションログに書き込む上限。5時間と週の時間枠があります。</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>Grok Bot アプリのアカウントメニューから、アクセシビリティ経由で読み取る週の使用量です。</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>アクセスを許可しましたが、Claude Code のログイン情報がありません。キーリング項目「Claude Code-credentials」もファイル ~/.claude/.credentials.json もありません。これがないと Claude の正確な上限は取得できません。</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>ページを編集</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>このデスクトップにはアイコンを表示するシステムトレイがありません。歯車もオフの場合は、kelto をもう一度起動するとこのウィンドウが開きます。</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>このチャットが大きくなりすぎないよう、古い行は保存されていません。</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>ノッチを開く</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>タイマーを開始</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Shift</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Enter</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>BackSpace</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>このコンピューター</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>アプリケーション ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>利用不可: このデスクトップはプログラムに触覚フィードバックを提供しません。</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>利用不可: カメラの切り欠きがあるディスプレイがありません。</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>利用不可: X11 では、画面共有や録画からウインドウを除外できません。</translation>
    </message>
</context>
</TS>
