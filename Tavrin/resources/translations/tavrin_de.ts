<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation>Über MBOX-Dateien</translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation>Tavrin-Hilfe</translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <extracomment>Error status title</extracomment>
        <translation>Importfehler</translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation>Bibliotheken verwalten</translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation>Erweiterte Suche</translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation>Filter der erweiterten Suche</translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation>Gefilterte Nachrichten exportieren</translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation>MBOX importieren…</translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation>Erweiterte Filter sind aktiv. Klicken Sie, um sie zurückzusetzen.</translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation>iCloud-Synchronisierung ist aktiv</translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation>In iCloud verfügbar</translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation>In iCloud verfügbare Bibliotheken, die diesem Gerät noch nicht hinzugefügt wurden</translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation>App konfigurieren</translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Postfächer</translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation>Details</translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation>Keine Nachricht ausgewählt</translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
        <translation>Schließen</translation>
    </message>
    <message id="sentiment_positive">
        <source>Positive</source>
        <extracomment>Sentiment value: positive</extracomment>
        <translation>Positiv</translation>
    </message>
    <message id="sentiment_neutral">
        <source>Neutral</source>
        <extracomment>Sentiment value: neutral</extracomment>
        <translation>Neutral</translation>
    </message>
    <message id="sentiment_negative">
        <source>Negative</source>
        <extracomment>Sentiment value: negative</extracomment>
        <translation>Negativ</translation>
    </message>
    <message id="gmail_category_personal">
        <source>Personal</source>
        <extracomment>Gmail tab: Personal</extracomment>
        <translation>Persönlich</translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation>Werbung</translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation>Soziale Netzwerke</translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation>Foren</translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation>Posteingang</translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation>Gesendet</translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation>Entwürfe</translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation>Wichtig</translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation>Markiert</translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation>Geplant</translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation>Archiviert</translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation>Spam</translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation>Papierkorb</translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation>(Kein Betreff)</translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation>unknown@unknown.invalid</translation>
    </message>
    <message id="Búsqueda Avanzada">
        <source>Búsqueda Avanzada</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message id="Cancelar">
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Limpiar">
        <source>Limpiar</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="Aplicar">
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message id="Búsqueda de Texto">
        <source>Búsqueda de Texto</source>
        <translation>Textsuche</translation>
    </message>
    <message id="Buscar en asunto">
        <source>Buscar en asunto</source>
        <translation>Im Betreff suchen</translation>
    </message>
    <message id="Buscar en contenido">
        <source>Buscar en contenido</source>
        <translation>Im Inhalt suchen</translation>
    </message>
    <message id="Buscar en remitente">
        <source>Buscar en remitente</source>
        <translation>Im Absender suchen</translation>
    </message>
    <message id="Rango de Fechas">
        <source>Rango de Fechas</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="Filtrar por rango de fechas">
        <source>Filtrar por rango de fechas</source>
        <translation>Nach Zeitraum filtern</translation>
    </message>
    <message id="Desde">
        <source>Desde</source>
        <translation>Von</translation>
    </message>
    <message id="Hasta">
        <source>Hasta</source>
        <translation>Bis</translation>
    </message>
    <message id="Adjuntos">
        <source>Adjuntos</source>
        <translation>Anhänge</translation>
    </message>
    <message id="Con adjuntos">
        <source>Con adjuntos</source>
        <translation>Mit Anhängen</translation>
    </message>
    <message id="Cualquiera">
        <source>Cualquiera</source>
        <translation>Beliebig</translation>
    </message>
    <message id="Sin adjuntos">
        <source>Sin adjuntos</source>
        <translation>Ohne Anhänge</translation>
    </message>
    <message id="Tipo de archivo (ej: pdf, jpg)">
        <source>Tipo de archivo (ej: pdf, jpg)</source>
        <translation>Dateityp (z. B. pdf, jpg)</translation>
    </message>
    <message id="Opciones Adicionales">
        <source>Opciones Adicionales</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="Solo mensajes en conversaciones">
        <source>Solo mensajes en conversaciones</source>
        <translation>Nur Nachrichten in Konversationen</translation>
    </message>
    <message id="Solo mensajes HTML">
        <source>Solo mensajes HTML</source>
        <translation>Nur HTML-Nachrichten</translation>
    </message>
    <message id="Tamaño del mensaje">
        <source>Tamaño del mensaje</source>
        <translation>Nachrichtengröße</translation>
    </message>
    <message id="Pequeño (menos de 10 KB)">
        <source>Pequeño (&lt; 10 KB)</source>
        <translation>Klein (&lt; 10 KB)</translation>
    </message>
    <message id="Mediano (10-100 KB)">
        <source>Mediano (10-100 KB)</source>
        <translation>Mittel (10–100 KB)</translation>
    </message>
    <message id="Grande (> 100 KB)">
        <source>Grande (&gt; 100 KB)</source>
        <translation>Groß (&gt; 100 KB)</translation>
    </message>
    <message id="Última semana">
        <source>Última semana</source>
        <translation>Letzte Woche</translation>
    </message>
    <message id="Último mes">
        <source>Último mes</source>
        <translation>Letzter Monat</translation>
    </message>
    <message id="Último año">
        <source>Último año</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message id="Error de Exportación">
        <source>Error de Exportación</source>
        <translation>Exportfehler</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Exportar">
        <source>Exportar</source>
        <translation>Exportieren</translation>
    </message>
    <message id="Exportar Mensajes">
        <source>Exportar Mensajes</source>
        <translation>Nachrichten exportieren</translation>
    </message>
    <message id="Selecciona el formato">
        <source>Selecciona el formato</source>
        <translation>Wählen Sie das Format</translation>
    </message>
    <message id="Formato de exportación">
        <source>Formato de exportación</source>
        <translation>Exportformat</translation>
    </message>
    <message id="No hay filtros activos">
        <source>No hay filtros activos</source>
        <translation>Keine aktiven Filter</translation>
    </message>
    <message id="%@">
        <source>%@</source>
        <extracomment>The advanced-search summary, a text built at run time</extracomment>
        <translation>%@</translation>
    </message>
    <message id=".%@">
        <source>.%@</source>
        <extracomment>A file-name extension after its dot</extracomment>
        <translation>.%@</translation>
    </message>
    <message id="Texto plano simple, fácil de leer en cualquier editor">
        <source>Texto plano simple, fácil de leer en cualquier editor</source>
        <translation>Einfacher Nur-Text, in jedem Editor gut lesbar</translation>
    </message>
    <message id="Página web con formato visual, incluye estilos y estructura HTML">
        <source>Página web con formato visual, incluye estilos y estructura HTML</source>
        <translation>Formatierte Webseite mit Stilen und HTML-Struktur</translation>
    </message>
    <message id="Formato estructurado para procesamiento programático o análisis de datos">
        <source>Formato estructurado para procesamiento programático o análisis de datos</source>
        <translation>Strukturiertes Format für die maschinelle Verarbeitung oder Datenanalyse</translation>
    </message>
    <message id="Tabla compatible con Excel y hojas de cálculo, solo metadatos">
        <source>Tabla compatible con Excel y hojas de cálculo, solo metadatos</source>
        <translation>Tabelle für Excel und andere Tabellenkalkulationen, nur Metadaten</translation>
    </message>
    <message id="Formato estándar de correo, compatible con otros clientes de email">
        <source>Formato estándar de correo, compatible con otros clientes de email</source>
        <translation>Standard-E-Mail-Format, kompatibel mit anderen E-Mail-Programmen</translation>
    </message>
    <message id="%lld mensajes seleccionados" numerus="yes">
        <source>%Ln mensajes seleccionados</source>
        <translation>
            <numerusform>%Ln Nachricht ausgewählt</numerusform>
            <numerusform>%Ln Nachrichten ausgewählt</numerusform>
        </translation>
    </message>
    <message id="Tamaño aproximado: %@">
        <source>Tamaño aproximado: %@</source>
        <translation>Ungefähre Größe: %@</translation>
    </message>
    <message id="General">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="language_section_header">
        <source>Idioma</source>
        <extracomment>Language section header</extracomment>
        <translation>Sprache</translation>
    </message>
    <message id="language_restart_footer">
        <source>El cambio de idioma se aplicará al reiniciar la aplicación.</source>
        <extracomment>Language restart footer</extracomment>
        <translation>Die Sprachänderung wird beim nächsten Start der App wirksam.</translation>
    </message>
    <message id="Preferencias">
        <source>Preferencias</source>
        <translation>Optionen</translation>
    </message>
    <message id="Habilitar indexación de búsqueda">
        <source>Habilitar indexación de búsqueda</source>
        <translation>Suchindexierung aktivieren</translation>
    </message>
    <message id="Permite búsqueda de texto completo en mensajes">
        <source>Permite búsqueda de texto completo en mensajes</source>
        <translation>Ermöglicht die Volltextsuche in Nachrichten</translation>
    </message>
    <message id="Abrir última biblioteca al iniciar">
        <source>Abrir última biblioteca al iniciar</source>
        <translation>Letzte Bibliothek beim Start öffnen</translation>
    </message>
    <message id="Selecciona automáticamente la última biblioteca importada">
        <source>Selecciona automáticamente la última biblioteca importada</source>
        <translation>Wählt automatisch die zuletzt importierte Bibliothek aus</translation>
    </message>
    <message id="Confirmar antes de eliminar">
        <source>Confirmar antes de eliminar</source>
        <translation>Vor dem Löschen bestätigen</translation>
    </message>
    <message id="Muestra una confirmación antes de eliminar bibliotecas">
        <source>Muestra una confirmación antes de eliminar bibliotecas</source>
        <translation>Fragt vor dem Löschen von Bibliotheken nach einer Bestätigung</translation>
    </message>
    <message id="Mostrar vista previa de mensajes">
        <source>Mostrar vista previa de mensajes</source>
        <translation>Nachrichtenvorschau anzeigen</translation>
    </message>
    <message id="Muestra un fragmento del contenido en la lista de mensajes">
        <source>Muestra un fragmento del contenido en la lista de mensajes</source>
        <translation>Zeigt einen Auszug des Inhalts in der Nachrichtenliste an</translation>
    </message>
    <message id="gravatar_section_header">
        <source>Avatares de remitentes</source>
        <extracomment>Gravatar section header</extracomment>
        <translation>Absender-Avatare</translation>
    </message>
    <message id="gravatar_toggle_title">
        <source>Cargar avatares desde Gravatar</source>
        <extracomment>Gravatar toggle title</extracomment>
        <translation>Avatare von Gravatar laden</translation>
    </message>
    <message id="gravatar_toggle_help">
        <source>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</source>
        <extracomment>Gravatar toggle help</extracomment>
        <translation>Zeigt den Gravatar-Avatar des Absenders an, sofern vorhanden. Andernfalls wird ein Avatar mit Initialen verwendet.</translation>
    </message>
    <message id="Importación">
        <source>Importación</source>
        <translation>Import</translation>
    </message>
    <message id="Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.">
        <source>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</source>
        <translation>Die Verarbeitung sehr großer MBOX-Dateien kann lange dauern. Passen Sie dieses Limit nach Bedarf an.</translation>
    </message>
    <message id="Límite de mensajes a procesar en una sola importación">
        <source>Límite de mensajes a procesar en una sola importación</source>
        <translation>Maximale Anzahl verarbeiteter Nachrichten pro Import</translation>
    </message>
    <message id="Información">
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message id="Versión">
        <source>Versión</source>
        <translation>Version</translation>
    </message>
    <message id="Build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="Acerca de archivos MBOX">
        <source>Acerca de archivos MBOX</source>
        <translation>Über MBOX-Dateien</translation>
    </message>
    <message id="language_restart_alert_title">
        <source>Reinicio requerido</source>
        <extracomment>Language restart alert title</extracomment>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="language_restart_alert_message">
        <source>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</source>
        <extracomment>Language restart alert message</extracomment>
        <translation>Schließen Sie die App und öffnen Sie sie erneut, um die neue Sprache zu übernehmen.</translation>
    </message>
    <message id="language_label">
        <source>Idioma</source>
        <extracomment>Language picker label</extracomment>
        <translation>Sprache</translation>
    </message>
    <message id="language_help">
        <source>Selecciona el idioma de la interfaz</source>
        <extracomment>Language picker help</extracomment>
        <translation>Wählen Sie die Sprache der Benutzeroberfläche</translation>
    </message>
    <message id="Acerca de Spotlight">
        <source>Acerca de Spotlight</source>
        <translation>Über Spotlight</translation>
    </message>
    <message id="Búsqueda universal">
        <source>Búsqueda universal</source>
        <translation>Systemweite Suche</translation>
    </message>
    <message id="Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).">
        <source>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</source>
        <translation>Durchsuchen Sie Ihre Nachrichten von überall im System mit Spotlight (⌘+Leertaste auf dem Mac).</translation>
    </message>
    <message id="Resultados enriquecidos">
        <source>Resultados enriquecidos</source>
        <translation>Aussagekräftige Ergebnisse</translation>
    </message>
    <message id="Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.">
        <source>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</source>
        <translation>Die Ergebnisse zeigen Absender, Betreff, Datum und einen Auszug aus dem Nachrichteninhalt.</translation>
    </message>
    <message id="Acceso rápido">
        <source>Acceso rápido</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message id="Toca un resultado para abrir el mensaje directamente en la app.">
        <source>Toca un resultado para abrir el mensaje directamente en la app.</source>
        <translation>Wählen Sie ein Ergebnis aus, um die Nachricht direkt in der App zu öffnen.</translation>
    </message>
    <message id="Plataformas compatibles">
        <source>Plataformas compatibles</source>
        <translation>Unterstützte Plattformen</translation>
    </message>
    <message id="macOS">
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message id="iPadOS">
        <source>iPadOS</source>
        <translation>iPadOS</translation>
    </message>
    <message id="iOS">
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message id="Mantenimiento">
        <source>Mantenimiento</source>
        <translation>Wartung</translation>
    </message>
    <message id="Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.">
        <source>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</source>
        <translation>Erstellen Sie den Index neu, wenn einige Nachrichten nicht in der Spotlight-Suche erscheinen.</translation>
    </message>
    <message id="Reconstruir índice de Spotlight">
        <source>Reconstruir índice de Spotlight</source>
        <translation>Spotlight-Index neu erstellen</translation>
    </message>
    <message id="Limpiar índice de Spotlight">
        <source>Limpiar índice de Spotlight</source>
        <translation>Spotlight-Index löschen</translation>
    </message>
    <message id="Indexando mensajes...">
        <source>Indexando mensajes...</source>
        <translation>Nachrichten werden indexiert…</translation>
    </message>
    <message id="Ajustes de Spotlight">
        <source>Ajustes de Spotlight</source>
        <translation>Spotlight-Einstellungen</translation>
    </message>
    <message id="Búsqueda del sistema">
        <source>Búsqueda del sistema</source>
        <translation>Systemsuche</translation>
    </message>
    <message id="Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.">
        <source>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</source>
        <translation>Ermöglicht die Suche nach Ihren Nachrichten direkt über Spotlight unter iOS, iPadOS und macOS.</translation>
    </message>
    <message id="Habilitar búsqueda en Spotlight">
        <source>Habilitar búsqueda en Spotlight</source>
        <translation>Spotlight-Suche aktivieren</translation>
    </message>
    <message id="Indexación activa">
        <source>Indexación activa</source>
        <translation>Indexierung aktiv</translation>
    </message>
    <message id="Mensajes indexados">
        <source>Mensajes indexados</source>
        <translation>Indexierte Nachrichten</translation>
    </message>
    <message id="Opciones de indexación">
        <source>Opciones de indexación</source>
        <translation>Indexierungsoptionen</translation>
    </message>
    <message id="Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.">
        <source>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</source>
        <translation>Das Indexieren von Nachrichtentext und Anhängen ermöglicht eine umfassendere Suche, belegt aber mehr Speicherplatz.</translation>
    </message>
    <message id="Indexar cuerpo de mensajes">
        <source>Indexar cuerpo de mensajes</source>
        <translation>Nachrichtentext indexieren</translation>
    </message>
    <message id="Indexar archivos adjuntos">
        <source>Indexar archivos adjuntos</source>
        <translation>Anhänge indexieren</translation>
    </message>
    <message id="Índice desactualizado">
        <source>Índice desactualizado</source>
        <translation>Index veraltet</translation>
    </message>
    <message id="Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.">
        <source>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</source>
        <translation>Sie haben die Indexierungsoptionen geändert. Erstellen Sie den Index neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message id="Reconstruir índice">
        <source>Reconstruir índice</source>
        <translation>Index neu erstellen</translation>
    </message>
    <message id="Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.">
        <source>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</source>
        <translation>Dadurch wird der aktuelle Index gelöscht und vollständig neu erstellt. Dies kann einige Minuten dauern.</translation>
    </message>
    <message id="Reconstruir">
        <source>Reconstruir</source>
        <translation>Neu erstellen</translation>
    </message>
    <message id="Error de indexación">
        <source>Error de indexación</source>
        <translation>Indexierungsfehler</translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</source>
        <extracomment>Gravatar privacy footer</extracomment>
        <translation>Wenn diese Option aktiviert ist, wird ein SHA-256-Hash der Adresse jedes Absenders an %@ gesendet, um den zugehörigen Avatar zu finden. Die Ergebnisse werden lokal zwischengespeichert.</translation>
    </message>
    <message id="Máximo de mensajes por importación: %lld">
        <source>Máximo de mensajes por importación: %lld</source>
        <translation>Maximale Anzahl Nachrichten pro Import: %lld</translation>
    </message>
    <message id="Última actualización: %@">
        <source>Última actualización: %@</source>
        <translation>Zuletzt aktualisiert: %@</translation>
    </message>
    <message id="save_as_button">
        <source>Save As…</source>
        <extracomment>Save attachment action</extracomment>
        <translation>Speichern unter…</translation>
    </message>
    <message id="body_picker_title">
        <source>Body</source>
        <extracomment>Body selector title</extracomment>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="body_mode_text">
        <source>Text</source>
        <extracomment>Text body mode</extracomment>
        <translation>Text</translation>
    </message>
    <message id="body_mode_html">
        <source>HTML</source>
        <extracomment>HTML body mode</extracomment>
        <translation>HTML</translation>
    </message>
    <message id="html_background_picker_title">
        <source>HTML Background</source>
        <extracomment>HTML background picker title</extracomment>
        <translation>HTML-Hintergrund</translation>
    </message>
    <message id="html_background_picker_help">
        <source>Change HTML reader background</source>
        <extracomment>Tooltip for HTML background selector</extracomment>
        <translation>Hintergrund der HTML-Ansicht ändern</translation>
    </message>
    <message id="html_background_auto">
        <source>Auto</source>
        <extracomment>HTML background follows system appearance</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message id="html_background_light">
        <source>Light</source>
        <extracomment>HTML background forced to light</extracomment>
        <translation>Hell</translation>
    </message>
    <message id="html_background_dark">
        <source>Dark</source>
        <extracomment>HTML background forced to dark</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message id="save_attachment_error_title">
        <source>Save Attachment Error</source>
        <extracomment>Save attachment alert title</extracomment>
        <translation>Fehler beim Speichern des Anhangs</translation>
    </message>
    <message id="attachments_count_format" numerus="yes">
        <source>%Ln attachment(s)</source>
        <extracomment>Attachments count label</extracomment>
        <translation>
            <numerusform>%Ln Anhang</numerusform>
            <numerusform>%Ln Anhänge</numerusform>
        </translation>
    </message>
    <message id="intelligence_tone_help_format">
        <source>Tone: %@</source>
        <extracomment>Sentiment tooltip</extracomment>
        <translation>Tonfall: %@</translation>
    </message>
    <message id="detail_from_format">
        <source>From: %@</source>
        <extracomment>From header format</extracomment>
        <translation>Von: %@</translation>
    </message>
    <message id="detail_to_format">
        <source>To: %@</source>
        <extracomment>To header format</extracomment>
        <translation>An: %@</translation>
    </message>
    <message id="detail_cc_format">
        <source>Cc: %@</source>
        <extracomment>Cc header format</extracomment>
        <translation>Cc: %@</translation>
    </message>
    <message id="no_date">
        <source>No date</source>
        <extracomment>Missing date placeholder</extracomment>
        <translation>Kein Datum</translation>
    </message>
    <message id="detail_date_format">
        <source>Date: %@</source>
        <extracomment>Date header format</extracomment>
        <translation>Datum: %@</translation>
    </message>
    <message id="no_body_available">
        <source>No body available</source>
        <extracomment>Missing body placeholder</extracomment>
        <translation>Kein Nachrichtentext verfügbar</translation>
    </message>
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation>In iCloud verfügbar</translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation>Nichts Neues in iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation>Alle über iCloud synchronisierten Bibliotheken befinden sich bereits auf diesem Gerät.</translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation>Diese Bibliotheken befinden sich in iCloud, wurden diesem Gerät aber noch nicht hinzugefügt. Fügen Sie sie hinzu, um ihre Nachrichten hier anzuzeigen.</translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation>Wird hinzugefügt…</translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation>Labels</translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation>Kategorien</translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation>iCloud-Einstellungen</translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation>Synchronisierungsstatus</translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation>Die iCloud-Synchronisierung hält Ihre importierten Nachrichten auf allen Apple-Geräten verfügbar, die mit derselben Apple ID angemeldet sind.</translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation>Mit iCloud synchronisieren</translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation>Wo sind meine Dateien?</translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation>Nicht in iCloud Drive sichtbar</translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation>Ihre Nachrichten befinden sich in der privaten CloudKit-Datenbank, nicht in iCloud Drive oder der Dateien-App. Sie sind nur in Tavrin auf Geräten zugänglich, die mit derselben Apple ID angemeldet sind.</translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation>Über die iCloud-Synchronisierung</translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation>Private CloudKit-Datenbank</translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation>Die Daten werden bei der Übertragung und bei der Speicherung verschlüsselt. Nur Ihre Apple ID hat Zugriff darauf.</translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation>Änderungen werden im Hintergrund synchronisiert, sobald das Gerät online ist.</translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation>Offline verfügbar</translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation>Ihre Daten werden auch lokal gespeichert und bleiben so offline verfügbar. Die Synchronisierung wird fortgesetzt, sobald Sie wieder online sind.</translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation>Beenden Sie Tavrin und öffnen Sie es erneut, damit die iCloud-Änderung wirksam wird.</translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation>Absender</translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation>Konversationen</translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation>Anhänge</translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation>Älteste</translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation>Neueste</translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation>Nachricht</translation>
    </message>
    <message id="message_plural" numerus="yes">
        <source>messages</source>
        <extracomment>Plural message count: the word after a count other than 1 (its forms follow the count)</extracomment>
        <translation>
            <numerusform>Nachricht</numerusform>
            <numerusform>Nachrichten</numerusform>
        </translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation>iCloud-Synchronisierung ist aktiviert</translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation>iCloud wird vorbereitet…</translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation>Wird aus iCloud geladen…</translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation>Wird in iCloud hochgeladen…</translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation>iCloud-Synchronisierung ist auf dem neuesten Stand</translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation>iCloud-Synchronisierungsfehler: %@</translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation>Letzte Synchronisierung: %@</translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation>Warten auf den Abschluss der ersten Synchronisierung…</translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation>In iCloud wurden keine Nachrichten gefunden. Stellen Sie sicher, dass die iCloud-Synchronisierung hier und auf dem Gerät mit den Daten aktiviert ist, und versuchen Sie es später erneut.</translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation>„%@“ aus iCloud hinzugefügt</translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation>Bibliothek konnte nicht aus iCloud hinzugefügt werden</translation>
    </message>
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation>Willkommen bei Tavrin</translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation>Importieren Sie eine MBOX-Datei, um zu beginnen, oder warten Sie, bis iCloud Ihre vorhandenen Nachrichten auf dieses Gerät überträgt.</translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation>Aus iCloud wiederherstellen</translation>
    </message>
    <message id="welcome_discovered_libraries_button" numerus="yes">
        <source>%Ln library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation>
            <numerusform>%Ln Bibliothek in iCloud verfügbar</numerusform>
            <numerusform>%Ln Bibliotheken in iCloud verfügbar</numerusform>
        </translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation>Ihre Daten werden über die private CloudKit-Datenbank synchronisiert. Sie sind nicht in iCloud Drive sichtbar, sondern nur in der App auf Geräten, die mit derselben Apple ID angemeldet sind.</translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Import vorbereiten</translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Dateien kopieren</translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Nachrichten und Anhänge analysieren</translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Nachrichten speichern</translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Suchindex neu erstellen</translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation>In Spotlight indexieren</translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Ausgewählte Dateien werden vorbereitet…</translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation>MBOX-Dateien werden in die Bibliothek der App kopiert…</translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Header, Nachrichtentexte, Labels und Anhänge werden gelesen…</translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Importierte Nachrichten werden lokal gespeichert…</translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Der Suchindex der App wird aktualisiert…</translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Spotlight wird aktualisiert, falls aktiviert…</translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Datenbank öffnen</translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Bibliotheken lesen</translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Nachrichten lesen</translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Suchindex neu erstellen</translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Lokale Datenbank wird geöffnet…</translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Importierte Bibliotheken werden geladen…</translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Gespeicherte Nachrichten werden geladen…</translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Suchindex wird wiederhergestellt…</translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Löschen vorbereiten</translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Bibliotheksdatei entfernen</translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Gespeicherte Nachrichten entfernen</translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Suchindex neu erstellen</translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Löschen wird vorbereitet…</translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Gespeicherte MBOX-Datei wird entfernt…</translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Importierte Nachrichten werden entfernt…</translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Suchindex wird neu erstellt…</translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation>Nachrichten werden importiert…</translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation>Bibliothek wird geladen…</translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation>Wiederherstellung aus iCloud…</translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation>Import erfolgreich</translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation>Indexierung erfolgreich</translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation>Bibliothek wird gelöscht…</translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation>Bibliothek gelöscht</translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation>Aktuelle Datei: %@</translation>
    </message>
    <message id="progress_files_format" numerus="yes">
        <source>%d of %Ln file(s)</source>
        <extracomment>Processed files progress (%d: files done, %Ln: all files)</extracomment>
        <translation>
            <numerusform>%d von %Ln Datei</numerusform>
            <numerusform>%d von %Ln Dateien</numerusform>
        </translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation>Warten, bis iCloud Ihre vorhandenen Nachrichten an dieses Gerät sendet. Beim ersten Mal kann dies etwas dauern.</translation>
    </message>
    <message id="restoring_icloud_message_progress" numerus="yes">
        <source>Waiting for iCloud to finish syncing your data… %Ln message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation>
            <numerusform>Warten, bis iCloud die Synchronisierung Ihrer Daten abgeschlossen hat… Bisher %Ln Nachricht.</numerusform>
            <numerusform>Warten, bis iCloud die Synchronisierung Ihrer Daten abgeschlossen hat… Bisher %Ln Nachrichten.</numerusform>
        </translation>
    </message>
    <message id="import_success_message" numerus="yes">
        <source>Imported %Ln message(s) from %@</source>
        <extracomment>Success message (%@: the library count, import_success_libraries)</extracomment>
        <translation>
            <numerusform>%Ln Nachricht aus %@ importiert</numerusform>
            <numerusform>%Ln Nachrichten aus %@ importiert</numerusform>
        </translation>
    </message>
    <message id="restore_success_message" numerus="yes">
        <source>Restored %Ln message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation>
            <numerusform>%Ln Nachricht aus iCloud wiederhergestellt.</numerusform>
            <numerusform>%Ln Nachrichten aus iCloud wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message id="indexed_message" numerus="yes">
        <source>%Ln message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation>
            <numerusform>%Ln Nachricht wurde für die Spotlight-Suche indexiert</numerusform>
            <numerusform>%Ln Nachrichten wurden für die Spotlight-Suche indexiert</numerusform>
        </translation>
    </message>
    <message id="delete_progress_message" numerus="yes">
        <source>%@
%Ln message(s) affected
%@</source>
        <extracomment>Delete progress message (library name, count, step)</extracomment>
        <translation>
            <numerusform>%@
%Ln Nachricht betroffen
%@</numerusform>
            <numerusform>%@
%Ln Nachrichten betroffen
%@</numerusform>
        </translation>
    </message>
    <message id="delete_success_message" numerus="yes">
        <source>Deleted &quot;%@&quot; and removed %Ln message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation>
            <numerusform>„%@“ gelöscht und %Ln Nachricht entfernt.</numerusform>
            <numerusform>„%@“ gelöscht und %Ln Nachrichten entfernt.</numerusform>
        </translation>
    </message>
    <message id="progress_libraries_created_format" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Libraries created progress detail</extracomment>
        <translation>
            <numerusform>%Ln Bibliothek</numerusform>
            <numerusform>%Ln Bibliotheken</numerusform>
        </translation>
    </message>
    <message id="progress_messages_found_format" numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>Messages found progress detail</extracomment>
        <translation>
            <numerusform>%Ln Nachricht</numerusform>
            <numerusform>%Ln Nachrichten</numerusform>
        </translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation>Nachrichten sind jetzt durchsuchbar</translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation>Bibliotheken wurden gespeichert</translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation>Suchindex aktualisiert</translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation>In Spotlight verfügbar (Befehlstaste-Leertaste)</translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Suche nach Betreff, Absender oder Inhalt</translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Bibliotheksdatei entfernt</translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Importierte Nachrichten entfernt</translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation>Suchindex neu erstellt</translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation>MBOX-Dateien (*.mbox)</translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation>Import wird gestartet…</translation>
    </message>
    <message id="import_not_mbox_toast">
        <source>Not an MBOX archive, read as a single message: %@</source>
        <extracomment>Toast after an import of picked files that are not MBOX archives (their names)</extracomment>
        <translation>Kein MBOX-Archiv, als einzelne Nachricht gelesen: %@</translation>
    </message>
    <message id="spotlight_indexed_toast" numerus="yes">
        <source>%Ln messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation>
            <numerusform>%Ln Nachricht in Spotlight indexiert</numerusform>
            <numerusform>%Ln Nachrichten in Spotlight indexiert</numerusform>
        </translation>
    </message>
    <message id="library_cloud_badge">
        <source>iCloud</source>
        <extracomment>Cloud-derived library badge</extracomment>
        <translation>iCloud</translation>
    </message>
    <message id="filter_button">
        <source>Filter</source>
        <extracomment>Filter button</extracomment>
        <translation>Filtern</translation>
    </message>
    <message id="filter_library_help">
        <source>Filter messages from this library</source>
        <extracomment>Filter library help</extracomment>
        <translation>Nachrichten dieser Bibliothek filtern</translation>
    </message>
    <message id="rename_button">
        <source>Rename</source>
        <extracomment>Rename button</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message id="rename_library_help">
        <source>Rename library</source>
        <extracomment>Rename library help</extracomment>
        <translation>Bibliothek umbenennen</translation>
    </message>
    <message id="delete_button">
        <source>Delete</source>
        <extracomment>Delete button</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="delete_library_help">
        <source>Delete library</source>
        <extracomment>Delete library help</extracomment>
        <translation>Bibliothek löschen</translation>
    </message>
    <message id="library_cloud_origin">
        <source>Synced from iCloud (no local file)</source>
        <extracomment>Cloud-derived library origin caption</extracomment>
        <translation>Aus iCloud synchronisiert (keine lokale Datei)</translation>
    </message>
    <message id="search_placeholder">
        <source>Search by subject or content</source>
        <extracomment>Search field placeholder</extracomment>
        <translation>Nach Betreff oder Inhalt suchen</translation>
    </message>
    <message id="no_messages_placeholder">
        <source>No messages</source>
        <extracomment>Empty list placeholder</extracomment>
        <translation>Keine Nachrichten</translation>
    </message>
    <message id="no_libraries">
        <source>No libraries imported yet</source>
        <extracomment>No libraries placeholder</extracomment>
        <translation>Noch keine Bibliotheken importiert</translation>
    </message>
    <message id="delete_library_title">
        <source>Delete Library</source>
        <extracomment>Delete library alert title</extracomment>
        <translation>Bibliothek löschen</translation>
    </message>
    <message id="rename_library">
        <source>Rename Library</source>
        <extracomment>Rename library action</extracomment>
        <translation>Bibliothek umbenennen</translation>
    </message>
    <message id="library_name_placeholder">
        <source>Library name</source>
        <extracomment>Library name placeholder</extracomment>
        <translation>Name der Bibliothek</translation>
    </message>
    <message id="save_button">
        <source>Save</source>
        <extracomment>Save button</extracomment>
        <translation>Speichern</translation>
    </message>
    <message id="conversation_count_format">
        <source>%d in conversation</source>
        <extracomment>Conversation count label</extracomment>
        <translation>%d in der Konversation</translation>
    </message>
    <message id="delete_library_message">
        <source>Delete &quot;%@&quot; and remove its imported messages?</source>
        <extracomment>Delete library alert message</extracomment>
        <translation>„%@“ und die zugehörigen importierten Nachrichten löschen?</translation>
    </message>
    <message id="library_renamed_toast">
        <source>Library renamed to &quot;%@&quot;</source>
        <extracomment>Library renamed toast</extracomment>
        <translation>Bibliothek in „%@“ umbenannt</translation>
    </message>
    <message id="rename_error_toast">
        <source>Failed to rename library</source>
        <extracomment>Rename error toast</extracomment>
        <translation>Bibliothek konnte nicht umbenannt werden</translation>
    </message>
    <message id="delete_error_toast">
        <source>Failed to delete library</source>
        <extracomment>Delete error toast</extracomment>
        <translation>Bibliothek konnte nicht gelöscht werden</translation>
    </message>
    <message id="library_deleted_toast">
        <source>Library &quot;%@&quot; deleted</source>
        <extracomment>Library deleted toast</extracomment>
        <translation>Bibliothek „%@“ gelöscht</translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation>Aus iCloud synchronisiert – keine lokale .mbox-Datei</translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation>Alle Bibliotheken</translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation>Bibliotheken</translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation>Postfächer</translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation>Gmail-Kategorien</translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation>Intelligente Kategorien</translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation>Kategorisierung: %1 von %2…</translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Labels</translation>
    </message>
    <message id="%lld" numerus="yes">
        <source>%Ln</source>
        <translation>
            <numerusform>%Ln</numerusform>
            <numerusform>%Ln</numerusform>
        </translation>
    </message>
    <message id="Error de Apple Intelligence">
        <source>Error de Apple Intelligence</source>
        <translation>Fehler bei Apple Intelligence</translation>
    </message>
    <message id="Cerrar">
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message id="Resumen">
        <source>Resumen</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="Regenerar resumen">
        <source>Regenerar resumen</source>
        <translation>Zusammenfassung neu erstellen</translation>
    </message>
    <message id="Respuestas sugeridas">
        <source>Respuestas sugeridas</source>
        <translation>Antwortvorschläge</translation>
    </message>
    <message id="Regenerar respuestas">
        <source>Regenerar respuestas</source>
        <translation>Antworten neu erstellen</translation>
    </message>
    <message id="Copiar al portapapeles">
        <source>Copiar al portapapeles</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="Funcionalidades disponibles">
        <source>Funcionalidades disponibles</source>
        <translation>Verfügbare Funktionen</translation>
    </message>
    <message id="Privacidad y seguridad">
        <source>Privacidad y seguridad</source>
        <translation>Datenschutz und Sicherheit</translation>
    </message>
    <message id="Procesamiento on-device">
        <source>Procesamiento on-device</source>
        <translation>Verarbeitung auf dem Gerät</translation>
    </message>
    <message id="Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.">
        <source>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</source>
        <translation>Die gesamte KI-Verarbeitung erfolgt lokal auf Ihrem Gerät. Ihre Nachrichten verlassen niemals Ihren Mac, Ihr iPad oder Ihr iPhone.</translation>
    </message>
    <message id="Sin conexión requerida">
        <source>Sin conexión requerida</source>
        <translation>Keine Verbindung erforderlich</translation>
    </message>
    <message id="Apple Intelligence funciona completamente offline. No necesitas conexión a internet.">
        <source>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</source>
        <translation>Apple Intelligence funktioniert vollständig offline. Sie benötigen keine Internetverbindung.</translation>
    </message>
    <message id="Privacidad total">
        <source>Privacidad total</source>
        <translation>Umfassender Datenschutz</translation>
    </message>
    <message id="Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.">
        <source>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</source>
        <translation>Apple hat keinen Zugriff auf Ihre Daten oder auf die Anfragen, die Sie an das Sprachmodell richten.</translation>
    </message>
    <message id="Requisitos del sistema">
        <source>Requisitos del sistema</source>
        <translation>Systemvoraussetzungen</translation>
    </message>
    <message id="Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.">
        <source>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</source>
        <translation>Um Apple Intelligence zu verwenden, muss Ihr Gerät alle oben genannten Voraussetzungen erfüllen.</translation>
    </message>
    <message id="Apple Intelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="Estado de Apple Intelligence">
        <source>Estado de Apple Intelligence</source>
        <translation>Status von Apple Intelligence</translation>
    </message>
    <message id="Verificando disponibilidad...">
        <source>Verificando disponibilidad...</source>
        <translation>Verfügbarkeit wird geprüft…</translation>
    </message>
    <message id="Abrir Ajustes del Sistema">
        <source>Abrir Ajustes del Sistema</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message id="Activación">
        <source>Activación</source>
        <translation>Aktivierung</translation>
    </message>
    <message id="Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.">
        <source>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</source>
        <translation>Aktiviert oder deaktiviert alle Funktionen von Apple Intelligence in der App.</translation>
    </message>
    <message id="Habilitar Apple Intelligence">
        <source>Habilitar Apple Intelligence</source>
        <translation>Apple Intelligence aktivieren</translation>
    </message>
    <message id="Funciones">
        <source>Funciones</source>
        <translation>Funktionen</translation>
    </message>
    <message id="Selecciona qué funciones de IA quieres utilizar en tus mensajes.">
        <source>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</source>
        <translation>Wählen Sie aus, welche KI-Funktionen Sie für Ihre Nachrichten verwenden möchten.</translation>
    </message>
    <message id="Resúmenes inteligentes">
        <source>Resúmenes inteligentes</source>
        <translation>Intelligente Zusammenfassungen</translation>
    </message>
    <message id="Sugerencias de respuesta">
        <source>Sugerencias de respuesta</source>
        <translation>Antwortvorschläge</translation>
    </message>
    <message id="Detección automática de categorías">
        <source>Detección automática de categorías</source>
        <translation>Automatische Kategorieerkennung</translation>
    </message>
    <message id="Análisis de sentimiento">
        <source>Análisis de sentimiento</source>
        <translation>Stimmungsanalyse</translation>
    </message>
    <message id="Apple Intelligence disponible">
        <source>Apple Intelligence disponible</source>
        <translation>Apple Intelligence ist verfügbar</translation>
    </message>
    <message id="Todas las funciones están listas para usar">
        <source>Todas las funciones están listas para usar</source>
        <translation>Alle Funktionen sind einsatzbereit</translation>
    </message>
    <message id="Dispositivo no compatible">
        <source>Dispositivo no compatible</source>
        <translation>Gerät nicht kompatibel</translation>
    </message>
    <message id="Este dispositivo no soporta Apple Intelligence">
        <source>Este dispositivo no soporta Apple Intelligence</source>
        <translation>Dieses Gerät unterstützt Apple Intelligence nicht</translation>
    </message>
    <message id="Apple Intelligence desactivado">
        <source>Apple Intelligence desactivado</source>
        <translation>Apple Intelligence ist deaktiviert</translation>
    </message>
    <message id="Actívalo en Ajustes del Sistema > Apple Intelligence">
        <source>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</source>
        <translation>Aktivieren Sie es unter Systemeinstellungen &gt; Apple Intelligence</translation>
    </message>
    <message id="Modelo descargándose">
        <source>Modelo descargándose</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message id="Apple Intelligence se está descargando o preparando">
        <source>Apple Intelligence se está descargando o preparando</source>
        <translation>Apple Intelligence wird heruntergeladen oder vorbereitet</translation>
    </message>
    <message id="Sistema no compatible">
        <source>Sistema no compatible</source>
        <translation>System nicht kompatibel</translation>
    </message>
    <message id="Apple Intelligence requiere iOS 26 o macOS 26">
        <source>Apple Intelligence requiere iOS 26 o macOS 26</source>
        <translation>Apple Intelligence erfordert iOS 26 oder macOS 26</translation>
    </message>
    <message id="Razón: %@">
        <source>Razón: %@</source>
        <translation>Grund: %@</translation>
    </message>
    <message id="No disponible">
        <source>No disponible</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="import_success_libraries" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Library count inside the import success message, where it follows &quot;from&quot;</extracomment>
        <translation>
            <numerusform>%Ln Bibliothek</numerusform>
            <numerusform>%Ln Bibliotheken</numerusform>
        </translation>
    </message>
    <message id="Sincronización">
        <source>Sincronización</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Synchronisierung</translation>
    </message>
    <message id="Spotlight">
        <source>Spotlight</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Spotlight</translation>
    </message>
    <message id="Inteligencia">
        <source>Inteligencia</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Intelligenz</translation>
    </message>
    <message id="asunto contiene '%@'">
        <source>asunto contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the subject filter</extracomment>
        <translation>Betreff enthält „%@“</translation>
    </message>
    <message id="contenido contiene '%@'">
        <source>contenido contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the content filter</extracomment>
        <translation>Inhalt enthält „%@“</translation>
    </message>
    <message id="de '%@'">
        <source>de &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the sender filter</extracomment>
        <translation>von „%@“</translation>
    </message>
    <message id="entre %@ y %@">
        <source>entre %@ y %@</source>
        <extracomment>Advanced-search summary fragment: the date range (start, end)</extracomment>
        <translation>zwischen %@ und %@</translation>
    </message>
    <message id="con adjuntos">
        <source>con adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>mit Anhängen</translation>
    </message>
    <message id="sin adjuntos">
        <source>sin adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>ohne Anhänge</translation>
    </message>
    <message id="Sin filtros">
        <source>Sin filtros</source>
        <extracomment>Advanced-search summary without criteria</extracomment>
        <translation>Keine Filter</translation>
    </message>
    <message id="remote_content_blocked">
        <source>Remote content in this message was blocked.</source>
        <extracomment>Bar over a message whose pictures and styles from the network were not loaded</extracomment>
        <translation>Externe Inhalte in dieser Nachricht wurden blockiert.</translation>
    </message>
    <message id="load_remote_content_button">
        <source>Load Remote Content</source>
        <extracomment>Button that loads the pictures and styles of the shown message from the network</extracomment>
        <translation>Externe Inhalte laden</translation>
    </message>
    <message id="Texto Plano (.txt)">
        <source>Texto Plano (.txt)</source>
        <extracomment>Export format in the format list: plain text, with its file extension</extracomment>
        <translation>Nur-Text (.txt)</translation>
    </message>
    <message id="No hay mensajes para exportar">
        <source>No hay mensajes para exportar</source>
        <extracomment>Export error: the list to export is empty</extracomment>
        <translation>Es gibt keine Nachrichten zum Exportieren</translation>
    </message>
    <message id="Error al codificar los datos">
        <source>Error al codificar los datos</source>
        <extracomment>Export error: the export file could not be made from the messages</extracomment>
        <translation>Die Daten konnten nicht codiert werden</translation>
    </message>
    <message id="mensajes_export">
        <source>mensajes_export</source>
        <extracomment>Suggested name of an export file, before its extension; a file name: no slashes or colons</extracomment>
        <translation>exportierte_Nachrichten</translation>
    </message>
    <message id="Error al guardar: %@">
        <source>Error al guardar: %@</source>
        <extracomment>Export error: the file could not be written; the system&apos;s reason</extracomment>
        <translation>Die Datei konnte nicht gespeichert werden: %@</translation>
    </message>
    <message id="Error al indexar mensajes: %@">
        <source>Error al indexar mensajes: %@</source>
        <extracomment>Spotlight indexing error alert message; the reason</extracomment>
        <translation>Nachrichten konnten nicht indexiert werden: %@</translation>
    </message>
    <message id="Profesional">
        <source>Profesional</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Professionell</translation>
    </message>
    <message id="Casual">
        <source>Casual</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Locker</translation>
    </message>
    <message id="Breve">
        <source>Breve</source>
        <extracomment>Tone of a suggested reply, on its card: a short reply</extracomment>
        <translation>Kurz</translation>
    </message>
    <message id="Error al generar respuesta: %@">
        <source>Error al generar respuesta: %@</source>
        <extracomment>Language-model alert: the model failed to answer; its reason</extracomment>
        <translation>Es konnte keine Antwort erzeugt werden: %@</translation>
    </message>
    <message id="Apple Intelligence no está disponible en este dispositivo">
        <source>Apple Intelligence no está disponible en este dispositivo</source>
        <extracomment>Language-model alert: the model cannot be used here</extracomment>
        <translation>Apple Intelligence ist auf diesem Gerät nicht verfügbar</translation>
    </message>
    <message id="El mensaje está vacío">
        <source>El mensaje está vacío</source>
        <extracomment>Language-model alert: the message has no text to work on</extracomment>
        <translation>Die Nachricht ist leer</translation>
    </message>
    <message id="El modelo no devolvió contenido">
        <source>El modelo no devolvió contenido</source>
        <extracomment>Language-model alert: the model answered with nothing</extracomment>
        <translation>Das Modell hat keinen Inhalt geliefert</translation>
    </message>
    <message id="Resumir">
        <source>Resumir</source>
        <extracomment>Language-model chip: summarizes the shown message</extracomment>
        <translation>Zusammenfassen</translation>
    </message>
    <message id="Categoría">
        <source>Categoría</source>
        <extracomment>Language-model chip: detects the message&apos;s category</extracomment>
        <translation>Kategorie</translation>
    </message>
    <message id="Tono">
        <source>Tono</source>
        <extracomment>Language-model chip: analyzes the message&apos;s tone</extracomment>
        <translation>Tonfall</translation>
    </message>
    <message id="Respuestas">
        <source>Respuestas</source>
        <extracomment>Language-model chip: suggests replies to the message</extracomment>
        <translation>Antworten</translation>
    </message>
    <message id="Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.">
        <source>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</source>
        <extracomment>Description of the summaries feature</extracomment>
        <translation>Fasst lange Nachrichten automatisch zusammen, damit Sie den Inhalt schnell erfassen.</translation>
    </message>
    <message id="Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.">
        <source>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</source>
        <extracomment>Description of the reply suggestions feature</extracomment>
        <translation>Erhalten Sie Antwortvorschläge, die zum Inhalt der Nachricht passen.</translation>
    </message>
    <message id="Detección de categorías">
        <source>Detección de categorías</source>
        <extracomment>Feature name in the language-model settings</extracomment>
        <translation>Kategorieerkennung</translation>
    </message>
    <message id="Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.">
        <source>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</source>
        <extracomment>Description of the category detection feature</extracomment>
        <translation>Ordnet Ihre Nachrichten automatisch Kategorien wie Arbeit, Privat, Rechnungen usw. zu.</translation>
    </message>
    <message id="Detecta el tono emocional de los mensajes (positivo, neutral, negativo).">
        <source>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</source>
        <extracomment>Description of the sentiment analysis feature</extracomment>
        <translation>Erkennt den emotionalen Tonfall von Nachrichten (positiv, neutral, negativ).</translation>
    </message>
    <message id="Apple Silicon (M1 o posterior)">
        <source>Apple Silicon (M1 o posterior)</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Silicon (M1 oder neuer)</translation>
    </message>
    <message id="iOS 26 o macOS 26">
        <source>iOS 26 o macOS 26</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>iOS 26 oder macOS 26</translation>
    </message>
    <message id="Apple Intelligence habilitado en Ajustes">
        <source>Apple Intelligence habilitado en Ajustes</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Intelligence in den Einstellungen aktiviert</translation>
    </message>
    <message id="icloud_phase_waiting_files">
        <source>Waiting for files still arriving from other devices (%@)…</source>
        <extracomment>Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)</extracomment>
        <translation>Warte auf Dateien, die noch von anderen Geräten eintreffen (%@)…</translation>
    </message>
    <message id="importing_resume_title">
        <source>Finishing an Interrupted Import…</source>
        <extracomment>Title while an import that the application could not finish before it ended is finished</extracomment>
        <translation>Unterbrochener Import wird abgeschlossen…</translation>
    </message>
    <message id="library_import_unfinished">
        <source>%@ (import not finished)</source>
        <extracomment>A library&apos;s row in the sidebar while its import, cut short, is not finished</extracomment>
        <translation>%@ (Import nicht abgeschlossen)</translation>
    </message>
    <message id="detail_body_unreadable">
        <source>The message&apos;s text could not be read: %@</source>
        <extracomment>Message detail, in place of the text: the message&apos;s text could not be read from the store; the reason</extracomment>
        <translation>Der Text der Nachricht konnte nicht gelesen werden: %@</translation>
    </message>
    <message id="No se pudo leer el mensaje “%@” (%@): %@">
        <source>No se pudo leer el mensaje “%@” (%@): %@</source>
        <extracomment>Export error: a message&apos;s text or attachment could not be read from the store; its subject, its message id and the reason</extracomment>
        <translation>Die Nachricht „%@“ (%@) konnte nicht gelesen werden: %@</translation>
    </message>
    <message id="sync_folder_not_configured">
        <source>No sync folder is configured, so this device does not sync its data with other devices.</source>
        <extracomment>Sync status while no sync folder is set up (after &quot;iCloud sync error:&quot;)</extracomment>
        <translation>Es ist kein Synchronisierungsordner eingerichtet, daher synchronisiert dieses Gerät seine Daten nicht mit anderen Geräten.</translation>
    </message>
    <message id="llm_not_configured">
        <source>No local language model is configured.</source>
        <extracomment>Why the language-model features are off: no model server is set up</extracomment>
        <translation>Es ist kein lokales Sprachmodell eingerichtet.</translation>
    </message>
    <message id="llm_address_invalid">
        <source>The language model address “%@” is not a valid http or https address.</source>
        <extracomment>Why the language-model features are off; the configured address</extracomment>
        <translation>Die Adresse des Sprachmodells „%@“ ist keine gültige http- oder https-Adresse.</translation>
    </message>
    <message id="llm_address_not_local">
        <source>The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote.</source>
        <extracomment>Why the language-model features are off; the configured address (the setting&apos;s name stays as it is)</extracomment>
        <translation>Die Adresse des Sprachmodells %@ liegt nicht auf diesem Computer. Andere Hosts erlauben Sie mit der Einstellung languageModelAllowRemote.</translation>
    </message>
    <message id="llm_server_unreachable">
        <source>The local language model server at %@ cannot be reached: %@</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the network&apos;s reason</extracomment>
        <translation>Der lokale Sprachmodell-Server unter %@ ist nicht erreichbar: %@</translation>
    </message>
    <message id="llm_server_http_status">
        <source>The local language model server at %@ answered with HTTP status %@.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and an HTTP status number</extracomment>
        <translation>Der lokale Sprachmodell-Server unter %@ hat mit dem HTTP-Status %@ geantwortet.</translation>
    </message>
    <message id="llm_model_not_offered">
        <source>The local language model server at %@ does not offer the model “%@”.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the configured model name</extracomment>
        <translation>Der lokale Sprachmodell-Server unter %@ bietet das Modell „%@“ nicht an.</translation>
    </message>
    <message id="llm_request_unreachable">
        <source>The local language model server cannot be reached: %@</source>
        <extracomment>A language-model request failed; the network&apos;s reason</extracomment>
        <translation>Der lokale Sprachmodell-Server ist nicht erreichbar: %@</translation>
    </message>
    <message id="llm_request_http_status">
        <source>The local language model server answered with HTTP status %@.</source>
        <extracomment>A language-model request failed; an HTTP status number (the server&apos;s own words may follow)</extracomment>
        <translation>Der lokale Sprachmodell-Server hat mit dem HTTP-Status %@ geantwortet.</translation>
    </message>
    <message id="llm_answer_without_text">
        <source>The local language model server sent an answer without text.</source>
        <extracomment>A language-model request failed: the answer had no text</extracomment>
        <translation>Der lokale Sprachmodell-Server hat eine Antwort ohne Text gesendet.</translation>
    </message>
    <message id="llm_answer_too_large">
        <source>The local language model’s answer is larger than %@ MB; it was not read further.</source>
        <extracomment>A language-model request failed: the answer passed the size limit; the limit in megabytes</extracomment>
        <translation>Die Antwort des lokalen Sprachmodells ist größer als %@ MB; sie wurde nicht weiter gelesen.</translation>
    </message>
    <message id="llm_answer_timed_out">
        <source>The local language model took longer than %@ seconds to answer; the request was stopped.</source>
        <extracomment>A language-model request failed: no answer within the time allowed; the limit in seconds</extracomment>
        <translation>Das lokale Sprachmodell hat länger als %@ Sekunden für die Antwort gebraucht; die Anfrage wurde abgebrochen.</translation>
    </message>
    <message id="llm_answer_invalid">
        <source>The local language model server sent an answer that is not valid JSON.</source>
        <extracomment>A language-model request failed: the answer could not be read</extracomment>
        <translation>Der lokale Sprachmodell-Server hat eine Antwort gesendet, die kein gültiges JSON ist.</translation>
    </message>
    <message id="library_file_not_removed">
        <source>The file of the library “%@” could not be removed: %@</source>
        <extracomment>Delete error: the library&apos;s stored copy of its archive stays; the system&apos;s reason</extracomment>
        <translation>Die Datei der Bibliothek „%@“ konnte nicht entfernt werden: %@</translation>
    </message>
    <message id="import_cut_short_file_missing">
        <source>The import of “%@” was cut short and could not be finished: its file “%@” is no longer there.</source>
        <extracomment>Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file&apos;s path)</extracomment>
        <translation>Der Import von „%@“ wurde unterbrochen und konnte nicht abgeschlossen werden: Die Datei „%@“ ist nicht mehr vorhanden.</translation>
    </message>
    <message id="archive_not_read">
        <source>The archive could not be read: %@</source>
        <extracomment>Import error: the picked archive could not be opened (the system&apos;s reason)</extracomment>
        <translation>Das Archiv konnte nicht gelesen werden: %@</translation>
    </message>
    <message id="reason_no_space">
        <source>there is no space left on the device</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be written: …&quot;)</extracomment>
        <translation>kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message id="reason_permission_denied">
        <source>permission was denied</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be removed: …&quot;)</extracomment>
        <translation>Zugriff verweigert</translation>
    </message>
    <message id="reason_not_found">
        <source>it does not exist</source>
        <extracomment>Why a file operation failed: the file or folder is not there (the end of a sentence)</extracomment>
        <translation>nicht vorhanden</translation>
    </message>
    <message id="reason_read_only">
        <source>the device is read-only</source>
        <extracomment>Why a file operation failed: the disk can only be read (the end of a sentence)</extracomment>
        <translation>das Gerät ist schreibgeschützt</translation>
    </message>
    <message id="reason_busy">
        <source>it is in use</source>
        <extracomment>Why a file operation failed: another program holds the file or device (the end of a sentence)</extracomment>
        <translation>wird gerade verwendet</translation>
    </message>
    <message id="reason_other">
        <source>system error %@</source>
        <extracomment>Why a file operation failed, for a reason without words of its own (%@: the system&apos;s name of the error, such as EIO)</extracomment>
        <translation>Systemfehler %@</translation>
    </message>
    <message id="file_not_copied">
        <source>The file “%@” could not be copied: %@</source>
        <extracomment>Import error: the picked archive could not be copied into the library folder (the file&apos;s name, then the system&apos;s reason)</extracomment>
        <translation>Die Datei „%@“ konnte nicht kopiert werden: %@</translation>
    </message>
    <message id="file_not_copied_not_regular">
        <source>The file “%@” could not be copied: it is not a regular file.</source>
        <extracomment>Import error: the picked path is a folder, a device or a pipe (the file&apos;s name)</extracomment>
        <translation>Die Datei „%@“ konnte nicht kopiert werden: Sie ist keine reguläre Datei.</translation>
    </message>
    <message id="list_file_not_read">
        <source>The list file “%@” could not be read: %@</source>
        <extracomment>Error: one of the application&apos;s own list files (of the libraries, of unfinished work) could not be read (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Listendatei „%@“ konnte nicht gelesen werden: %@</translation>
    </message>
    <message id="list_file_not_written">
        <source>The list file “%@” could not be written: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be saved (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Listendatei „%@“ konnte nicht geschrieben werden: %@</translation>
    </message>
    <message id="list_file_not_removed">
        <source>The list file “%@” could not be removed: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be removed (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Listendatei „%@“ konnte nicht entfernt werden: %@</translation>
    </message>
    <message id="list_file_damaged">
        <source>The list file “%@” is damaged.</source>
        <extracomment>Error: one of the application&apos;s own list files holds what it cannot hold (its path)</extracomment>
        <translation>Die Listendatei „%@“ ist beschädigt.</translation>
    </message>
    <message id="folder_not_created">
        <source>The folder “%@” could not be created: %@</source>
        <extracomment>Error: a folder of the application&apos;s data could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Der Ordner „%@“ konnte nicht angelegt werden: %@</translation>
    </message>
    <message id="library_no_stored_file">
        <source>The library “%@” has no stored file.</source>
        <extracomment>Error: a library&apos;s entry does not name a file in the library folder (the library&apos;s name)</extracomment>
        <translation>Die Bibliothek „%@“ hat keine gespeicherte Datei.</translation>
    </message>
    <message id="file_not_local">
        <source>The file “%@” is not a local file.</source>
        <extracomment>Import error: the picked address is not a file on this computer (the address)</extracomment>
        <translation>Die Datei „%@“ ist keine lokale Datei.</translation>
    </message>
    <message id="data_folder_unavailable">
        <source>The application&apos;s data folder is not available.</source>
        <extracomment>Error: the desktop names no folder for the application&apos;s data</extracomment>
        <translation>Der Datenordner der Anwendung ist nicht verfügbar.</translation>
    </message>
    <message id="store_not_created">
        <source>The store “%@” cannot be created: %@</source>
        <extracomment>Error: the file that holds the stored messages could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Der Speicher „%@“ kann nicht angelegt werden: %@</translation>
    </message>
    <message id="sync_folder_not_absolute">
        <source>The sync folder “%@” is not an absolute path.</source>
        <extracomment>Sync failure: the configured sync folder (its path)</extracomment>
        <translation>Der Synchronisierungsordner „%@“ ist kein absoluter Pfad.</translation>
    </message>
    <message id="sync_folder_missing">
        <source>The sync folder “%@” is missing.</source>
        <extracomment>Sync failure: the configured sync folder is not there (its path)</extracomment>
        <translation>Der Synchronisierungsordner „%@“ fehlt.</translation>
    </message>
    <message id="sync_folder_not_a_folder">
        <source>The sync folder “%@” is not a folder.</source>
        <extracomment>Sync failure: the configured sync folder is a file (its path)</extracomment>
        <translation>Der Synchronisierungsordner „%@“ ist kein Ordner.</translation>
    </message>
    <message id="sync_folder_unreadable">
        <source>The sync folder “%@” cannot be read.</source>
        <extracomment>Sync failure: this device may not read the configured sync folder (its path)</extracomment>
        <translation>Der Synchronisierungsordner „%@“ kann nicht gelesen werden.</translation>
    </message>
    <message id="sync_folder_unwritable">
        <source>The sync folder “%@” cannot be written.</source>
        <extracomment>Sync failure: this device may not write in the configured sync folder (its path)</extracomment>
        <translation>In den Synchronisierungsordner „%@“ kann nicht geschrieben werden.</translation>
    </message>
    <message id="sync_own_folder_not_made">
        <source>The folder “%@” cannot be made.</source>
        <extracomment>Sync failure: this device&apos;s folder inside the sync folder could not be created (its path)</extracomment>
        <translation>Der Ordner „%@“ kann nicht angelegt werden.</translation>
    </message>
    <message id="sync_file_unwritable">
        <source>The file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a file of this device in the sync folder could not be written (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Datei „%@“ kann nicht geschrieben werden: %@</translation>
    </message>
    <message id="sync_send_stopped">
        <source>The send was stopped.</source>
        <extracomment>Sync failure: sending this device&apos;s changes was cut short because the application is quitting</extracomment>
        <translation>Das Senden wurde abgebrochen.</translation>
    </message>
    <message id="sync_change_file_unreadable">
        <source>The change file “%@” cannot be read: %@</source>
        <extracomment>Sync failure: a change file of another device stayed unreadable (its path, then why)</extracomment>
        <translation>Die Änderungsdatei „%@“ kann nicht gelesen werden: %@</translation>
    </message>
    <message id="sync_change_files_refused">
        <source>%1$@ change files cannot be read. The first, “%2$@”: %3$@</source>
        <extracomment>Sync failure: how many change files of other devices stayed unreadable, the first one&apos;s path and why</extracomment>
        <translation>%1$@ Änderungsdateien können nicht gelesen werden. Die erste, „%2$@“: %3$@</translation>
    </message>
    <message id="sync_change_file_unwritable">
        <source>The change file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a change file of this device could not be written in the sync folder (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Änderungsdatei „%@“ kann nicht geschrieben werden: %@</translation>
    </message>
    <message id="sync_refused_too_large">
        <source>it is too large</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>sie ist zu groß</translation>
    </message>
    <message id="sync_refused_system">
        <source>%@</source>
        <extracomment>Why a change file of another device was not read: the system&apos;s reason alone (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>%@</translation>
    </message>
    <message id="sync_refused_misplaced">
        <source>it does not belong where it lies</source>
        <extracomment>Why a change file of another device was not read: its content names another device or number than its place</extracomment>
        <translation>sie gehört nicht an den Ort, an dem sie liegt</translation>
    </message>
    <message id="sync_refused_damaged">
        <source>it is incomplete or damaged</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>sie ist unvollständig oder beschädigt</translation>
    </message>
    <message id="sync_refused_newer">
        <source>it was made by a newer version of Tavrin</source>
        <extracomment>Why a change file of another device was not read: update the application on this device</extracomment>
        <translation>sie wurde von einer neueren Version von Tavrin erstellt</translation>
    </message>
    <message id="sync_bookkeeping_rebuilt">
        <source>The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost.</source>
        <extracomment>Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)</extracomment>
        <translation>Die Synchronisierungsverwaltung war beschädigt. Sie wurde als „%@“ beiseitegelegt und neu angelegt; es ging nichts verloren.</translation>
    </message>
    <message id="sync_refused_not_regular">
        <source>it is not a regular file</source>
        <extracomment>Why a file in the sync folder was not read: it is a link, a device or a pipe (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message id="sync_bookkeeping_unusable">
        <source>The sync bookkeeping “%@” cannot be made: %@</source>
        <extracomment>Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system&apos;s reason)</extracomment>
        <translation>Die Synchronisierungsverwaltung „%@“ kann nicht angelegt werden: %@</translation>
    </message>
    <message id="store_not_a_store">
        <source>The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is.</source>
        <extracomment>Error at start: the file where the messages are kept is not one of the application&apos;s stores (its path)</extracomment>
        <translation>Die Datei „%@“ ist kein Tavrin-Speicher: Sie enthält andere Daten oder ist beschädigt und bleibt unverändert.</translation>
    </message>
    <message id="store_lost">
        <source>The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies.</source>
        <extracomment>Alert: the file that holds the messages went away while the application ran (its path)</extracomment>
        <translation>Die Speicherdatei „%@“ wurde entfernt oder ersetzt, während Tavrin lief, daher kann darin nichts mehr gespeichert oder daraus gelesen werden. Beenden Sie Tavrin und starten Sie es neu: Die Bibliotheken werden aus ihren aufbewahrten Kopien neu eingelesen.</translation>
    </message>
    <message id="attachment_file_fallback">
        <source>attachment</source>
        <extracomment>File name offered when saving an attachment whose own name is empty or unusable</extracomment>
        <translation>Anhang</translation>
    </message>
    <message id="importing_reread_title">
        <source>Reading Libraries Again from Their Kept Copies…</source>
        <extracomment>Title while every library is read again from the application&apos;s own copy of its archive, because the file that held the messages was lost</extracomment>
        <translation>Bibliotheken werden aus ihren aufbewahrten Kopien neu eingelesen…</translation>
    </message>
    <message id="load_error_title">
        <source>Libraries Could Not Be Loaded</source>
        <extracomment>Title of the alert or status card when the libraries or messages could not be read at start</extracomment>
        <translation>Bibliotheken konnten nicht geladen werden</translation>
    </message>
    <message id="store_error_title">
        <source>Message Store Unavailable</source>
        <extracomment>Title of the alert or status card when the file that holds the messages is gone or unusable</extracomment>
        <translation>Nachrichtenspeicher nicht verfügbar</translation>
    </message>
    <message id="delete_error_title">
        <source>Delete Failed</source>
        <extracomment>Title of the alert or status card when a library could not be deleted</extracomment>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message id="rename_error_title">
        <source>Rename Failed</source>
        <extracomment>Title of the alert when a library could not be renamed</extracomment>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message id="sync_error_title">
        <source>Sync Error</source>
        <extracomment>Title of the alert when sync with other devices failed</extracomment>
        <translation>Synchronisierungsfehler</translation>
    </message>
    <message id="import_kept_copy_missing">
        <source>The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept.</source>
        <extracomment>Status card and alert: an import cut short cannot be finished because the application&apos;s own copy of the archive is gone (library name, then the copy&apos;s path)</extracomment>
        <translation>Der Import von „%@“ kann nicht abgeschlossen werden: Seine aufbewahrte Kopie „%@“ fehlt im Bibliotheksordner. Die bereits gespeicherten Nachrichten bleiben erhalten.</translation>
    </message>
    <message id="rename_cut_short_failed">
        <source>The rename of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The rename of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a rename that an earlier run began could not be finished (the library&apos;s new name, then the reason)</extracomment>
        <translation>Das Umbenennen der Bibliothek „%@“ konnte nicht abgeschlossen werden (%@). Es wird beim nächsten Start erneut versucht.</translation>
    </message>
    <message id="delete_cut_short_failed">
        <source>The delete of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The delete of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a delete that an earlier run began could not be finished (the library&apos;s name, then the reason)</extracomment>
        <translation>Das Löschen der Bibliothek „%@“ konnte nicht abgeschlossen werden (%@). Es wird beim nächsten Start erneut versucht.</translation>
    </message>
    <message id="library_changes_unreadable_toast" numerus="yes">
        <source>%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are.</source>
        <extracomment>Toast at start: the list of unfinished library changes holds entries this version cannot read</extracomment>
        <translation>
            <numerusform>%Ln unvollendete Bibliotheksänderung einer neueren Tavrin-Version bleibt erhalten und unverändert.</numerusform>
            <numerusform>%Ln unvollendete Bibliotheksänderungen einer neueren Tavrin-Version bleiben erhalten und unverändert.</numerusform>
        </translation>
    </message>
    <message id="file_type_mbox">
        <source>MBOX file</source>
        <extracomment>Type of a file in the file dialogs&apos; list: a mail archive in MBOX format</extracomment>
        <translation>MBOX-Datei</translation>
    </message>
    <message id="file_type_html">
        <source>HTML document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>HTML-Dokument</translation>
    </message>
    <message id="file_type_json">
        <source>JSON document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>JSON-Dokument</translation>
    </message>
    <message id="file_type_csv">
        <source>CSV document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter: comma-separated values</extracomment>
        <translation>CSV-Dokument</translation>
    </message>
    <message id="file_type_text">
        <source>Plain text document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>Einfaches Textdokument</translation>
    </message>
    <message id="library_unnamed">
        <source>(Unnamed library)</source>
        <extracomment>Shown for a library whose name is empty or only spaces</extracomment>
        <translation>(Bibliothek ohne Namen)</translation>
    </message>
    <message id="attachment_unnamed">
        <source>(Unnamed attachment)</source>
        <extracomment>Shown for an attachment whose file name is empty or only spaces</extracomment>
        <translation>(Anhang ohne Namen)</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <extracomment>Type of a folder in the file dialogs&apos; list</extracomment>
        <translation>Ordner</translation>
    </message>
</context>
</TS>
