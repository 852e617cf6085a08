<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <extracomment>Error status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_positive">
        <source>Positive</source>
        <extracomment>Sentiment value: positive</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_neutral">
        <source>Neutral</source>
        <extracomment>Sentiment value: neutral</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_negative">
        <source>Negative</source>
        <extracomment>Sentiment value: negative</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_personal">
        <source>Personal</source>
        <extracomment>Gmail tab: Personal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Búsqueda Avanzada">
        <source>Búsqueda Avanzada</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cancelar">
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Limpiar">
        <source>Limpiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aplicar">
        <source>Aplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Búsqueda de Texto">
        <source>Búsqueda de Texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Buscar en asunto">
        <source>Buscar en asunto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Buscar en contenido">
        <source>Buscar en contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Buscar en remitente">
        <source>Buscar en remitente</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rango de Fechas">
        <source>Rango de Fechas</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Filtrar por rango de fechas">
        <source>Filtrar por rango de fechas</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Desde">
        <source>Desde</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hasta">
        <source>Hasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Adjuntos">
        <source>Adjuntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Con adjuntos">
        <source>Con adjuntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cualquiera">
        <source>Cualquiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sin adjuntos">
        <source>Sin adjuntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tipo de archivo (ej: pdf, jpg)">
        <source>Tipo de archivo (ej: pdf, jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Opciones Adicionales">
        <source>Opciones Adicionales</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Solo mensajes en conversaciones">
        <source>Solo mensajes en conversaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Solo mensajes HTML">
        <source>Solo mensajes HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tamaño del mensaje">
        <source>Tamaño del mensaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pequeño (menos de 10 KB)">
        <source>Pequeño (&lt; 10 KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mediano (10-100 KB)">
        <source>Mediano (10-100 KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grande (> 100 KB)">
        <source>Grande (&gt; 100 KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Última semana">
        <source>Última semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Último mes">
        <source>Último mes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Último año">
        <source>Último año</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error de Exportación">
        <source>Error de Exportación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exportar">
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exportar Mensajes">
        <source>Exportar Mensajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Selecciona el formato">
        <source>Selecciona el formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formato de exportación">
        <source>Formato de exportación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No hay filtros activos">
        <source>No hay filtros activos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@">
        <source>%@</source>
        <extracomment>The advanced-search summary, a text built at run time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id=".%@">
        <source>.%@</source>
        <extracomment>A file-name extension after its dot</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Texto plano simple, fácil de leer en cualquier editor">
        <source>Texto plano simple, fácil de leer en cualquier editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Página web con formato visual, incluye estilos y estructura HTML">
        <source>Página web con formato visual, incluye estilos y estructura HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formato estructurado para procesamiento programático o análisis de datos">
        <source>Formato estructurado para procesamiento programático o análisis de datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tabla compatible con Excel y hojas de cálculo, solo metadatos">
        <source>Tabla compatible con Excel y hojas de cálculo, solo metadatos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formato estándar de correo, compatible con otros clientes de email">
        <source>Formato estándar de correo, compatible con otros clientes de email</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld mensajes seleccionados" numerus="yes">
        <source>%Ln mensajes seleccionados</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Tamaño aproximado: %@">
        <source>Tamaño aproximado: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="General">
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_section_header">
        <source>Idioma</source>
        <extracomment>Language section header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_restart_footer">
        <source>El cambio de idioma se aplicará al reiniciar la aplicación.</source>
        <extracomment>Language restart footer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Preferencias">
        <source>Preferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Habilitar indexación de búsqueda">
        <source>Habilitar indexación de búsqueda</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Permite búsqueda de texto completo en mensajes">
        <source>Permite búsqueda de texto completo en mensajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abrir última biblioteca al iniciar">
        <source>Abrir última biblioteca al iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Selecciona automáticamente la última biblioteca importada">
        <source>Selecciona automáticamente la última biblioteca importada</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Confirmar antes de eliminar">
        <source>Confirmar antes de eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Muestra una confirmación antes de eliminar bibliotecas">
        <source>Muestra una confirmación antes de eliminar bibliotecas</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mostrar vista previa de mensajes">
        <source>Mostrar vista previa de mensajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Muestra un fragmento del contenido en la lista de mensajes">
        <source>Muestra un fragmento del contenido en la lista de mensajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="gravatar_section_header">
        <source>Avatares de remitentes</source>
        <extracomment>Gravatar section header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gravatar_toggle_title">
        <source>Cargar avatares desde Gravatar</source>
        <extracomment>Gravatar toggle title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gravatar_toggle_help">
        <source>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</source>
        <extracomment>Gravatar toggle help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Importación">
        <source>Importación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.">
        <source>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Límite de mensajes a procesar en una sola importación">
        <source>Límite de mensajes a procesar en una sola importación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Información">
        <source>Información</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Versión">
        <source>Versión</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build">
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Acerca de archivos MBOX">
        <source>Acerca de archivos MBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_restart_alert_title">
        <source>Reinicio requerido</source>
        <extracomment>Language restart alert title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_restart_alert_message">
        <source>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</source>
        <extracomment>Language restart alert message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_label">
        <source>Idioma</source>
        <extracomment>Language picker label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_help">
        <source>Selecciona el idioma de la interfaz</source>
        <extracomment>Language picker help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Acerca de Spotlight">
        <source>Acerca de Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Búsqueda universal">
        <source>Búsqueda universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).">
        <source>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resultados enriquecidos">
        <source>Resultados enriquecidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.">
        <source>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Acceso rápido">
        <source>Acceso rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Toca un resultado para abrir el mensaje directamente en la app.">
        <source>Toca un resultado para abrir el mensaje directamente en la app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Plataformas compatibles">
        <source>Plataformas compatibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="macOS">
        <source>macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="iPadOS">
        <source>iPadOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="iOS">
        <source>iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mantenimiento">
        <source>Mantenimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.">
        <source>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reconstruir índice de Spotlight">
        <source>Reconstruir índice de Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Limpiar índice de Spotlight">
        <source>Limpiar índice de Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indexando mensajes...">
        <source>Indexando mensajes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ajustes de Spotlight">
        <source>Ajustes de Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Búsqueda del sistema">
        <source>Búsqueda del sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.">
        <source>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Habilitar búsqueda en Spotlight">
        <source>Habilitar búsqueda en Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indexación activa">
        <source>Indexación activa</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mensajes indexados">
        <source>Mensajes indexados</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Opciones de indexación">
        <source>Opciones de indexación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.">
        <source>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indexar cuerpo de mensajes">
        <source>Indexar cuerpo de mensajes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indexar archivos adjuntos">
        <source>Indexar archivos adjuntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Índice desactualizado">
        <source>Índice desactualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.">
        <source>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reconstruir índice">
        <source>Reconstruir índice</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.">
        <source>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reconstruir">
        <source>Reconstruir</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error de indexación">
        <source>Error de indexación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</source>
        <extracomment>Gravatar privacy footer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Máximo de mensajes por importación: %lld">
        <source>Máximo de mensajes por importación: %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Última actualización: %@">
        <source>Última actualización: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save_as_button">
        <source>Save As…</source>
        <extracomment>Save attachment action</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="body_picker_title">
        <source>Body</source>
        <extracomment>Body selector title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="body_mode_text">
        <source>Text</source>
        <extracomment>Text body mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="body_mode_html">
        <source>HTML</source>
        <extracomment>HTML body mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="html_background_picker_title">
        <source>HTML Background</source>
        <extracomment>HTML background picker title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="html_background_picker_help">
        <source>Change HTML reader background</source>
        <extracomment>Tooltip for HTML background selector</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="html_background_auto">
        <source>Auto</source>
        <extracomment>HTML background follows system appearance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="html_background_light">
        <source>Light</source>
        <extracomment>HTML background forced to light</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="html_background_dark">
        <source>Dark</source>
        <extracomment>HTML background forced to dark</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="save_attachment_error_title">
        <source>Save Attachment Error</source>
        <extracomment>Save attachment alert title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="attachments_count_format" numerus="yes">
        <source>%Ln attachment(s)</source>
        <extracomment>Attachments count label</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="intelligence_tone_help_format">
        <source>Tone: %@</source>
        <extracomment>Sentiment tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_from_format">
        <source>From: %@</source>
        <extracomment>From header format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_to_format">
        <source>To: %@</source>
        <extracomment>To header format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_cc_format">
        <source>Cc: %@</source>
        <extracomment>Cc header format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_date">
        <source>No date</source>
        <extracomment>Missing date placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_date_format">
        <source>Date: %@</source>
        <extracomment>Date header format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_body_available">
        <source>No body available</source>
        <extracomment>Missing body placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="message_plural" numerus="yes">
        <source>messages</source>
        <extracomment>Plural message count: the word after a count other than 1 (its forms follow the count)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_discovered_libraries_button" numerus="yes">
        <source>%Ln library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_files_format" numerus="yes">
        <source>%d of %Ln file(s)</source>
        <extracomment>Processed files progress (%d: files done, %Ln: all files)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restoring_icloud_message_progress" numerus="yes">
        <source>Waiting for iCloud to finish syncing your data… %Ln message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="import_success_message" numerus="yes">
        <source>Imported %Ln message(s) from %@</source>
        <extracomment>Success message (%@: the library count, import_success_libraries)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="restore_success_message" numerus="yes">
        <source>Restored %Ln message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="indexed_message" numerus="yes">
        <source>%Ln message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="delete_progress_message" numerus="yes">
        <source>%@
%Ln message(s) affected
%@</source>
        <extracomment>Delete progress message (library name, count, step)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="delete_success_message" numerus="yes">
        <source>Deleted &quot;%@&quot; and removed %Ln message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="progress_libraries_created_format" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Libraries created progress detail</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="progress_messages_found_format" numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>Messages found progress detail</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_not_mbox_toast">
        <source>Not an MBOX archive, read as a single message: %@</source>
        <extracomment>Toast after an import of picked files that are not MBOX archives (their names)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="spotlight_indexed_toast" numerus="yes">
        <source>%Ln messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="library_cloud_badge">
        <source>iCloud</source>
        <extracomment>Cloud-derived library badge</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="filter_button">
        <source>Filter</source>
        <extracomment>Filter button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="filter_library_help">
        <source>Filter messages from this library</source>
        <extracomment>Filter library help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_button">
        <source>Rename</source>
        <extracomment>Rename button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_library_help">
        <source>Rename library</source>
        <extracomment>Rename library help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_button">
        <source>Delete</source>
        <extracomment>Delete button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_library_help">
        <source>Delete library</source>
        <extracomment>Delete library help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_cloud_origin">
        <source>Synced from iCloud (no local file)</source>
        <extracomment>Cloud-derived library origin caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="search_placeholder">
        <source>Search by subject or content</source>
        <extracomment>Search field placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_messages_placeholder">
        <source>No messages</source>
        <extracomment>Empty list placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_libraries">
        <source>No libraries imported yet</source>
        <extracomment>No libraries placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_library_title">
        <source>Delete Library</source>
        <extracomment>Delete library alert title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_library">
        <source>Rename Library</source>
        <extracomment>Rename library action</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_name_placeholder">
        <source>Library name</source>
        <extracomment>Library name placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="save_button">
        <source>Save</source>
        <extracomment>Save button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="conversation_count_format">
        <source>%d in conversation</source>
        <extracomment>Conversation count label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_library_message">
        <source>Delete &quot;%@&quot; and remove its imported messages?</source>
        <extracomment>Delete library alert message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_renamed_toast">
        <source>Library renamed to &quot;%@&quot;</source>
        <extracomment>Library renamed toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_error_toast">
        <source>Failed to rename library</source>
        <extracomment>Rename error toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_error_toast">
        <source>Failed to delete library</source>
        <extracomment>Delete error toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_deleted_toast">
        <source>Library &quot;%@&quot; deleted</source>
        <extracomment>Library deleted toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld" numerus="yes">
        <source>%Ln</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Error de Apple Intelligence">
        <source>Error de Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cerrar">
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resumen">
        <source>Resumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regenerar resumen">
        <source>Regenerar resumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Respuestas sugeridas">
        <source>Respuestas sugeridas</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regenerar respuestas">
        <source>Regenerar respuestas</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copiar al portapapeles">
        <source>Copiar al portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Funcionalidades disponibles">
        <source>Funcionalidades disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Privacidad y seguridad">
        <source>Privacidad y seguridad</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Procesamiento on-device">
        <source>Procesamiento on-device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.">
        <source>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sin conexión requerida">
        <source>Sin conexión requerida</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence funciona completamente offline. No necesitas conexión a internet.">
        <source>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Privacidad total">
        <source>Privacidad total</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.">
        <source>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Requisitos del sistema">
        <source>Requisitos del sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.">
        <source>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence">
        <source>Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Estado de Apple Intelligence">
        <source>Estado de Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verificando disponibilidad...">
        <source>Verificando disponibilidad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abrir Ajustes del Sistema">
        <source>Abrir Ajustes del Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Activación">
        <source>Activación</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.">
        <source>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Habilitar Apple Intelligence">
        <source>Habilitar Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Funciones">
        <source>Funciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Selecciona qué funciones de IA quieres utilizar en tus mensajes.">
        <source>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resúmenes inteligentes">
        <source>Resúmenes inteligentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sugerencias de respuesta">
        <source>Sugerencias de respuesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detección automática de categorías">
        <source>Detección automática de categorías</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Análisis de sentimiento">
        <source>Análisis de sentimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence disponible">
        <source>Apple Intelligence disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Todas las funciones están listas para usar">
        <source>Todas las funciones están listas para usar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dispositivo no compatible">
        <source>Dispositivo no compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Este dispositivo no soporta Apple Intelligence">
        <source>Este dispositivo no soporta Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence desactivado">
        <source>Apple Intelligence desactivado</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Actívalo en Ajustes del Sistema > Apple Intelligence">
        <source>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Modelo descargándose">
        <source>Modelo descargándose</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence se está descargando o preparando">
        <source>Apple Intelligence se está descargando o preparando</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sistema no compatible">
        <source>Sistema no compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence requiere iOS 26 o macOS 26">
        <source>Apple Intelligence requiere iOS 26 o macOS 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Razón: %@">
        <source>Razón: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No disponible">
        <source>No disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_success_libraries" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Library count inside the import success message, where it follows &quot;from&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Sincronización">
        <source>Sincronización</source>
        <extracomment>Settings tab label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotlight">
        <source>Spotlight</source>
        <extracomment>Settings tab label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Inteligencia">
        <source>Inteligencia</source>
        <extracomment>Settings tab label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="asunto contiene '%@'">
        <source>asunto contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the subject filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="contenido contiene '%@'">
        <source>contenido contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the content filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="de '%@'">
        <source>de &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the sender filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="entre %@ y %@">
        <source>entre %@ y %@</source>
        <extracomment>Advanced-search summary fragment: the date range (start, end)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="con adjuntos">
        <source>con adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sin adjuntos">
        <source>sin adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sin filtros">
        <source>Sin filtros</source>
        <extracomment>Advanced-search summary without criteria</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="remote_content_blocked">
        <source>Remote content in this message was blocked.</source>
        <extracomment>Bar over a message whose pictures and styles from the network were not loaded</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_remote_content_button">
        <source>Load Remote Content</source>
        <extracomment>Button that loads the pictures and styles of the shown message from the network</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Texto Plano (.txt)">
        <source>Texto Plano (.txt)</source>
        <extracomment>Export format in the format list: plain text, with its file extension</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="No hay mensajes para exportar">
        <source>No hay mensajes para exportar</source>
        <extracomment>Export error: the list to export is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error al codificar los datos">
        <source>Error al codificar los datos</source>
        <extracomment>Export error: the export file could not be made from the messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mensajes_export">
        <source>mensajes_export</source>
        <extracomment>Suggested name of an export file, before its extension; a file name: no slashes or colons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error al guardar: %@">
        <source>Error al guardar: %@</source>
        <extracomment>Export error: the file could not be written; the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error al indexar mensajes: %@">
        <source>Error al indexar mensajes: %@</source>
        <extracomment>Spotlight indexing error alert message; the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Profesional">
        <source>Profesional</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Casual">
        <source>Casual</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Breve">
        <source>Breve</source>
        <extracomment>Tone of a suggested reply, on its card: a short reply</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error al generar respuesta: %@">
        <source>Error al generar respuesta: %@</source>
        <extracomment>Language-model alert: the model failed to answer; its reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence no está disponible en este dispositivo">
        <source>Apple Intelligence no está disponible en este dispositivo</source>
        <extracomment>Language-model alert: the model cannot be used here</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="El mensaje está vacío">
        <source>El mensaje está vacío</source>
        <extracomment>Language-model alert: the message has no text to work on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="El modelo no devolvió contenido">
        <source>El modelo no devolvió contenido</source>
        <extracomment>Language-model alert: the model answered with nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resumir">
        <source>Resumir</source>
        <extracomment>Language-model chip: summarizes the shown message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Categoría">
        <source>Categoría</source>
        <extracomment>Language-model chip: detects the message&apos;s category</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tono">
        <source>Tono</source>
        <extracomment>Language-model chip: analyzes the message&apos;s tone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Respuestas">
        <source>Respuestas</source>
        <extracomment>Language-model chip: suggests replies to the message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.">
        <source>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</source>
        <extracomment>Description of the summaries feature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.">
        <source>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</source>
        <extracomment>Description of the reply suggestions feature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detección de categorías">
        <source>Detección de categorías</source>
        <extracomment>Feature name in the language-model settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.">
        <source>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</source>
        <extracomment>Description of the category detection feature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detecta el tono emocional de los mensajes (positivo, neutral, negativo).">
        <source>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</source>
        <extracomment>Description of the sentiment analysis feature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Silicon (M1 o posterior)">
        <source>Apple Silicon (M1 o posterior)</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="iOS 26 o macOS 26">
        <source>iOS 26 o macOS 26</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apple Intelligence habilitado en Ajustes">
        <source>Apple Intelligence habilitado en Ajustes</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_waiting_files">
        <source>Waiting for files still arriving from other devices (%@)…</source>
        <extracomment>Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="importing_resume_title">
        <source>Finishing an Interrupted Import…</source>
        <extracomment>Title while an import that the application could not finish before it ended is finished</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_import_unfinished">
        <source>%@ (import not finished)</source>
        <extracomment>A library&apos;s row in the sidebar while its import, cut short, is not finished</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_body_unreadable">
        <source>The message&apos;s text could not be read: %@</source>
        <extracomment>Message detail, in place of the text: the message&apos;s text could not be read from the store; the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="No se pudo leer el mensaje “%@” (%@): %@">
        <source>No se pudo leer el mensaje “%@” (%@): %@</source>
        <extracomment>Export error: a message&apos;s text or attachment could not be read from the store; its subject, its message id and the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_not_configured">
        <source>No sync folder is configured, so this device does not sync its data with other devices.</source>
        <extracomment>Sync status while no sync folder is set up (after &quot;iCloud sync error:&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_not_configured">
        <source>No local language model is configured.</source>
        <extracomment>Why the language-model features are off: no model server is set up</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_address_invalid">
        <source>The language model address “%@” is not a valid http or https address.</source>
        <extracomment>Why the language-model features are off; the configured address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_address_not_local">
        <source>The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote.</source>
        <extracomment>Why the language-model features are off; the configured address (the setting&apos;s name stays as it is)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_server_unreachable">
        <source>The local language model server at %@ cannot be reached: %@</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the network&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_server_http_status">
        <source>The local language model server at %@ answered with HTTP status %@.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and an HTTP status number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_model_not_offered">
        <source>The local language model server at %@ does not offer the model “%@”.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the configured model name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_request_unreachable">
        <source>The local language model server cannot be reached: %@</source>
        <extracomment>A language-model request failed; the network&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_request_http_status">
        <source>The local language model server answered with HTTP status %@.</source>
        <extracomment>A language-model request failed; an HTTP status number (the server&apos;s own words may follow)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_answer_without_text">
        <source>The local language model server sent an answer without text.</source>
        <extracomment>A language-model request failed: the answer had no text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_answer_too_large">
        <source>The local language model’s answer is larger than %@ MB; it was not read further.</source>
        <extracomment>A language-model request failed: the answer passed the size limit; the limit in megabytes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_answer_timed_out">
        <source>The local language model took longer than %@ seconds to answer; the request was stopped.</source>
        <extracomment>A language-model request failed: no answer within the time allowed; the limit in seconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="llm_answer_invalid">
        <source>The local language model server sent an answer that is not valid JSON.</source>
        <extracomment>A language-model request failed: the answer could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_file_not_removed">
        <source>The file of the library “%@” could not be removed: %@</source>
        <extracomment>Delete error: the library&apos;s stored copy of its archive stays; the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_cut_short_file_missing">
        <source>The import of “%@” was cut short and could not be finished: its file “%@” is no longer there.</source>
        <extracomment>Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file&apos;s path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="archive_not_read">
        <source>The archive could not be read: %@</source>
        <extracomment>Import error: the picked archive could not be opened (the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_no_space">
        <source>there is no space left on the device</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be written: …&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_permission_denied">
        <source>permission was denied</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be removed: …&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_not_found">
        <source>it does not exist</source>
        <extracomment>Why a file operation failed: the file or folder is not there (the end of a sentence)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_read_only">
        <source>the device is read-only</source>
        <extracomment>Why a file operation failed: the disk can only be read (the end of a sentence)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_busy">
        <source>it is in use</source>
        <extracomment>Why a file operation failed: another program holds the file or device (the end of a sentence)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="reason_other">
        <source>system error %@</source>
        <extracomment>Why a file operation failed, for a reason without words of its own (%@: the system&apos;s name of the error, such as EIO)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_not_copied">
        <source>The file “%@” could not be copied: %@</source>
        <extracomment>Import error: the picked archive could not be copied into the library folder (the file&apos;s name, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_not_copied_not_regular">
        <source>The file “%@” could not be copied: it is not a regular file.</source>
        <extracomment>Import error: the picked path is a folder, a device or a pipe (the file&apos;s name)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="list_file_not_read">
        <source>The list file “%@” could not be read: %@</source>
        <extracomment>Error: one of the application&apos;s own list files (of the libraries, of unfinished work) could not be read (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="list_file_not_written">
        <source>The list file “%@” could not be written: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be saved (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="list_file_not_removed">
        <source>The list file “%@” could not be removed: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be removed (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="list_file_damaged">
        <source>The list file “%@” is damaged.</source>
        <extracomment>Error: one of the application&apos;s own list files holds what it cannot hold (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="folder_not_created">
        <source>The folder “%@” could not be created: %@</source>
        <extracomment>Error: a folder of the application&apos;s data could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_no_stored_file">
        <source>The library “%@” has no stored file.</source>
        <extracomment>Error: a library&apos;s entry does not name a file in the library folder (the library&apos;s name)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_not_local">
        <source>The file “%@” is not a local file.</source>
        <extracomment>Import error: the picked address is not a file on this computer (the address)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="data_folder_unavailable">
        <source>The application&apos;s data folder is not available.</source>
        <extracomment>Error: the desktop names no folder for the application&apos;s data</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="store_not_created">
        <source>The store “%@” cannot be created: %@</source>
        <extracomment>Error: the file that holds the stored messages could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_not_absolute">
        <source>The sync folder “%@” is not an absolute path.</source>
        <extracomment>Sync failure: the configured sync folder (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_missing">
        <source>The sync folder “%@” is missing.</source>
        <extracomment>Sync failure: the configured sync folder is not there (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_not_a_folder">
        <source>The sync folder “%@” is not a folder.</source>
        <extracomment>Sync failure: the configured sync folder is a file (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_unreadable">
        <source>The sync folder “%@” cannot be read.</source>
        <extracomment>Sync failure: this device may not read the configured sync folder (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_folder_unwritable">
        <source>The sync folder “%@” cannot be written.</source>
        <extracomment>Sync failure: this device may not write in the configured sync folder (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_own_folder_not_made">
        <source>The folder “%@” cannot be made.</source>
        <extracomment>Sync failure: this device&apos;s folder inside the sync folder could not be created (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_file_unwritable">
        <source>The file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a file of this device in the sync folder could not be written (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_send_stopped">
        <source>The send was stopped.</source>
        <extracomment>Sync failure: sending this device&apos;s changes was cut short because the application is quitting</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_change_file_unreadable">
        <source>The change file “%@” cannot be read: %@</source>
        <extracomment>Sync failure: a change file of another device stayed unreadable (its path, then why)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_change_files_refused">
        <source>%1$@ change files cannot be read. The first, “%2$@”: %3$@</source>
        <extracomment>Sync failure: how many change files of other devices stayed unreadable, the first one&apos;s path and why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_change_file_unwritable">
        <source>The change file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a change file of this device could not be written in the sync folder (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_too_large">
        <source>it is too large</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_system">
        <source>%@</source>
        <extracomment>Why a change file of another device was not read: the system&apos;s reason alone (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_misplaced">
        <source>it does not belong where it lies</source>
        <extracomment>Why a change file of another device was not read: its content names another device or number than its place</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_damaged">
        <source>it is incomplete or damaged</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_newer">
        <source>it was made by a newer version of Tavrin</source>
        <extracomment>Why a change file of another device was not read: update the application on this device</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_bookkeeping_rebuilt">
        <source>The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost.</source>
        <extracomment>Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_refused_not_regular">
        <source>it is not a regular file</source>
        <extracomment>Why a file in the sync folder was not read: it is a link, a device or a pipe (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_bookkeeping_unusable">
        <source>The sync bookkeeping “%@” cannot be made: %@</source>
        <extracomment>Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system&apos;s reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="store_not_a_store">
        <source>The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is.</source>
        <extracomment>Error at start: the file where the messages are kept is not one of the application&apos;s stores (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="store_lost">
        <source>The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies.</source>
        <extracomment>Alert: the file that holds the messages went away while the application ran (its path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="attachment_file_fallback">
        <source>attachment</source>
        <extracomment>File name offered when saving an attachment whose own name is empty or unusable</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="importing_reread_title">
        <source>Reading Libraries Again from Their Kept Copies…</source>
        <extracomment>Title while every library is read again from the application&apos;s own copy of its archive, because the file that held the messages was lost</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_error_title">
        <source>Libraries Could Not Be Loaded</source>
        <extracomment>Title of the alert or status card when the libraries or messages could not be read at start</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="store_error_title">
        <source>Message Store Unavailable</source>
        <extracomment>Title of the alert or status card when the file that holds the messages is gone or unusable</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_error_title">
        <source>Delete Failed</source>
        <extracomment>Title of the alert or status card when a library could not be deleted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_error_title">
        <source>Rename Failed</source>
        <extracomment>Title of the alert when a library could not be renamed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sync_error_title">
        <source>Sync Error</source>
        <extracomment>Title of the alert when sync with other devices failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_kept_copy_missing">
        <source>The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept.</source>
        <extracomment>Status card and alert: an import cut short cannot be finished because the application&apos;s own copy of the archive is gone (library name, then the copy&apos;s path)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="rename_cut_short_failed">
        <source>The rename of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The rename of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a rename that an earlier run began could not be finished (the library&apos;s new name, then the reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_cut_short_failed">
        <source>The delete of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The delete of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a delete that an earlier run began could not be finished (the library&apos;s name, then the reason)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_changes_unreadable_toast" numerus="yes">
        <source>%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are.</source>
        <extracomment>Toast at start: the list of unfinished library changes holds entries this version cannot read</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="file_type_mbox">
        <source>MBOX file</source>
        <extracomment>Type of a file in the file dialogs&apos; list: a mail archive in MBOX format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_type_html">
        <source>HTML document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_type_json">
        <source>JSON document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_type_csv">
        <source>CSV document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter: comma-separated values</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_type_text">
        <source>Plain text document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_unnamed">
        <source>(Unnamed library)</source>
        <extracomment>Shown for a library whose name is empty or only spaces</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="attachment_unnamed">
        <source>(Unnamed attachment)</source>
        <extracomment>Shown for an attachment whose file name is empty or only spaces</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <extracomment>Type of a folder in the file dialogs&apos; list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
