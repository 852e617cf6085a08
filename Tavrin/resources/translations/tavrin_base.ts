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
        <extracomment>Import error alert title</extracomment>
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
    <message id="%lld mensajes seleccionados">
        <source>%lld mensajes seleccionados</source>
        <translation type="unfinished"></translation>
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
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los
</source>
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
</context>
</TS>
