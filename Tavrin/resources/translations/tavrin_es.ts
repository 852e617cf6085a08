<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation>Acerca de los archivos MBOX</translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation>Ayuda de Tavrin</translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <extracomment>Error status title</extracomment>
        <translation>Error de importación</translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation>Gestionar bibliotecas</translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation>Filtros de búsqueda avanzada</translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation>Exportar</translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation>Exportar los mensajes filtrados</translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation>Importar MBOX…</translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation>Limpiar filtros</translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation>Hay filtros avanzados activos. Haz clic para quitarlos.</translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation>La sincronización con iCloud está activa</translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation>Disponibles en iCloud</translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation>Bibliotecas disponibles en iCloud que no se han añadido en este dispositivo</translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation>Configurar la app</translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Buzones</translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation>Detalle</translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation>Ningún mensaje seleccionado</translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message id="sentiment_positive">
        <source>Positive</source>
        <extracomment>Sentiment value: positive</extracomment>
        <translation>Positivo</translation>
    </message>
    <message id="sentiment_neutral">
        <source>Neutral</source>
        <extracomment>Sentiment value: neutral</extracomment>
        <translation>Neutral</translation>
    </message>
    <message id="sentiment_negative">
        <source>Negative</source>
        <extracomment>Sentiment value: negative</extracomment>
        <translation>Negativo</translation>
    </message>
    <message id="gmail_category_personal">
        <source>Personal</source>
        <extracomment>Gmail tab: Personal</extracomment>
        <translation>Personal</translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation>Promociones</translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation>Social</translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation>Notificaciones</translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation>Foros</translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation>Recibidos</translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation>Enviados</translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation>Borradores</translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation>Importantes</translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation>Destacados</translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation>Programados</translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation>Archivados</translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation>Spam</translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation>Papelera</translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation>Sistema</translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation>(Sin asunto)</translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation>unknown@unknown.invalid</translation>
    </message>
    <message id="Búsqueda Avanzada">
        <source>Búsqueda Avanzada</source>
        <translation>Búsqueda Avanzada</translation>
    </message>
    <message id="Cancelar">
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Limpiar">
        <source>Limpiar</source>
        <translation>Limpiar</translation>
    </message>
    <message id="Aplicar">
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message id="Búsqueda de Texto">
        <source>Búsqueda de Texto</source>
        <translation>Búsqueda de Texto</translation>
    </message>
    <message id="Buscar en asunto">
        <source>Buscar en asunto</source>
        <translation>Buscar en asunto</translation>
    </message>
    <message id="Buscar en contenido">
        <source>Buscar en contenido</source>
        <translation>Buscar en contenido</translation>
    </message>
    <message id="Buscar en remitente">
        <source>Buscar en remitente</source>
        <translation>Buscar en remitente</translation>
    </message>
    <message id="Rango de Fechas">
        <source>Rango de Fechas</source>
        <translation>Rango de Fechas</translation>
    </message>
    <message id="Filtrar por rango de fechas">
        <source>Filtrar por rango de fechas</source>
        <translation>Filtrar por rango de fechas</translation>
    </message>
    <message id="Desde">
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message id="Hasta">
        <source>Hasta</source>
        <translation>Hasta</translation>
    </message>
    <message id="Adjuntos">
        <source>Adjuntos</source>
        <translation>Adjuntos</translation>
    </message>
    <message id="Con adjuntos">
        <source>Con adjuntos</source>
        <translation>Con adjuntos</translation>
    </message>
    <message id="Cualquiera">
        <source>Cualquiera</source>
        <translation>Cualquiera</translation>
    </message>
    <message id="Sin adjuntos">
        <source>Sin adjuntos</source>
        <translation>Sin adjuntos</translation>
    </message>
    <message id="Tipo de archivo (ej: pdf, jpg)">
        <source>Tipo de archivo (ej: pdf, jpg)</source>
        <translation>Tipo de archivo (ej: pdf, jpg)</translation>
    </message>
    <message id="Opciones Adicionales">
        <source>Opciones Adicionales</source>
        <translation>Opciones Adicionales</translation>
    </message>
    <message id="Solo mensajes en conversaciones">
        <source>Solo mensajes en conversaciones</source>
        <translation>Solo mensajes en conversaciones</translation>
    </message>
    <message id="Solo mensajes HTML">
        <source>Solo mensajes HTML</source>
        <translation>Solo mensajes HTML</translation>
    </message>
    <message id="Tamaño del mensaje">
        <source>Tamaño del mensaje</source>
        <translation>Tamaño del mensaje</translation>
    </message>
    <message id="Pequeño (menos de 10 KB)">
        <source>Pequeño (&lt; 10 KB)</source>
        <translation>Pequeño (&lt; 10 KB)</translation>
    </message>
    <message id="Mediano (10-100 KB)">
        <source>Mediano (10-100 KB)</source>
        <translation>Mediano (10-100 KB)</translation>
    </message>
    <message id="Grande (> 100 KB)">
        <source>Grande (&gt; 100 KB)</source>
        <translation>Grande (&gt; 100 KB)</translation>
    </message>
    <message id="Última semana">
        <source>Última semana</source>
        <translation>Última semana</translation>
    </message>
    <message id="Último mes">
        <source>Último mes</source>
        <translation>Último mes</translation>
    </message>
    <message id="Último año">
        <source>Último año</source>
        <translation>Último año</translation>
    </message>
    <message id="Error de Exportación">
        <source>Error de Exportación</source>
        <translation>Error de Exportación</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Exportar">
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message id="Exportar Mensajes">
        <source>Exportar Mensajes</source>
        <translation>Exportar Mensajes</translation>
    </message>
    <message id="Selecciona el formato">
        <source>Selecciona el formato</source>
        <translation>Selecciona el formato</translation>
    </message>
    <message id="Formato de exportación">
        <source>Formato de exportación</source>
        <translation>Formato de exportación</translation>
    </message>
    <message id="No hay filtros activos">
        <source>No hay filtros activos</source>
        <translation>No hay filtros activos</translation>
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
        <translation>Texto plano simple, fácil de leer en cualquier editor</translation>
    </message>
    <message id="Página web con formato visual, incluye estilos y estructura HTML">
        <source>Página web con formato visual, incluye estilos y estructura HTML</source>
        <translation>Página web con formato visual, incluye estilos y estructura HTML</translation>
    </message>
    <message id="Formato estructurado para procesamiento programático o análisis de datos">
        <source>Formato estructurado para procesamiento programático o análisis de datos</source>
        <translation>Formato estructurado para procesamiento programático o análisis de datos</translation>
    </message>
    <message id="Tabla compatible con Excel y hojas de cálculo, solo metadatos">
        <source>Tabla compatible con Excel y hojas de cálculo, solo metadatos</source>
        <translation>Tabla compatible con Excel y hojas de cálculo, solo metadatos</translation>
    </message>
    <message id="Formato estándar de correo, compatible con otros clientes de email">
        <source>Formato estándar de correo, compatible con otros clientes de email</source>
        <translation>Formato estándar de correo, compatible con otros clientes de email</translation>
    </message>
    <message id="%lld mensajes seleccionados" numerus="yes">
        <source>%Ln mensajes seleccionados</source>
        <translation>
            <numerusform>%Ln mensaje seleccionado</numerusform>
            <numerusform>%Ln mensajes seleccionados</numerusform>
        </translation>
    </message>
    <message id="Tamaño aproximado: %@">
        <source>Tamaño aproximado: %@</source>
        <translation>Tamaño aproximado: %@</translation>
    </message>
    <message id="General">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="language_section_header">
        <source>Idioma</source>
        <extracomment>Language section header</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="language_restart_footer">
        <source>El cambio de idioma se aplicará al reiniciar la aplicación.</source>
        <extracomment>Language restart footer</extracomment>
        <translation>El cambio de idioma se aplicará al reiniciar la aplicación.</translation>
    </message>
    <message id="Preferencias">
        <source>Preferencias</source>
        <translation>Preferencias</translation>
    </message>
    <message id="Habilitar indexación de búsqueda">
        <source>Habilitar indexación de búsqueda</source>
        <translation>Habilitar indexación de búsqueda</translation>
    </message>
    <message id="Permite búsqueda de texto completo en mensajes">
        <source>Permite búsqueda de texto completo en mensajes</source>
        <translation>Permite búsqueda de texto completo en mensajes</translation>
    </message>
    <message id="Abrir última biblioteca al iniciar">
        <source>Abrir última biblioteca al iniciar</source>
        <translation>Abrir última biblioteca al iniciar</translation>
    </message>
    <message id="Selecciona automáticamente la última biblioteca importada">
        <source>Selecciona automáticamente la última biblioteca importada</source>
        <translation>Selecciona automáticamente la última biblioteca importada</translation>
    </message>
    <message id="Confirmar antes de eliminar">
        <source>Confirmar antes de eliminar</source>
        <translation>Confirmar antes de eliminar</translation>
    </message>
    <message id="Muestra una confirmación antes de eliminar bibliotecas">
        <source>Muestra una confirmación antes de eliminar bibliotecas</source>
        <translation>Muestra una confirmación antes de eliminar bibliotecas</translation>
    </message>
    <message id="Mostrar vista previa de mensajes">
        <source>Mostrar vista previa de mensajes</source>
        <translation>Mostrar vista previa de mensajes</translation>
    </message>
    <message id="Muestra un fragmento del contenido en la lista de mensajes">
        <source>Muestra un fragmento del contenido en la lista de mensajes</source>
        <translation>Muestra un fragmento del contenido en la lista de mensajes</translation>
    </message>
    <message id="gravatar_section_header">
        <source>Avatares de remitentes</source>
        <extracomment>Gravatar section header</extracomment>
        <translation>Avatares de remitentes</translation>
    </message>
    <message id="gravatar_toggle_title">
        <source>Cargar avatares desde Gravatar</source>
        <extracomment>Gravatar toggle title</extracomment>
        <translation>Cargar avatares desde Gravatar</translation>
    </message>
    <message id="gravatar_toggle_help">
        <source>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</source>
        <extracomment>Gravatar toggle help</extracomment>
        <translation>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</translation>
    </message>
    <message id="Importación">
        <source>Importación</source>
        <translation>Importación</translation>
    </message>
    <message id="Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.">
        <source>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</source>
        <translation>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</translation>
    </message>
    <message id="Límite de mensajes a procesar en una sola importación">
        <source>Límite de mensajes a procesar en una sola importación</source>
        <translation>Límite de mensajes a procesar en una sola importación</translation>
    </message>
    <message id="Información">
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message id="Versión">
        <source>Versión</source>
        <translation>Versión</translation>
    </message>
    <message id="Build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="Acerca de archivos MBOX">
        <source>Acerca de archivos MBOX</source>
        <translation>Acerca de archivos MBOX</translation>
    </message>
    <message id="language_restart_alert_title">
        <source>Reinicio requerido</source>
        <extracomment>Language restart alert title</extracomment>
        <translation>Reinicio requerido</translation>
    </message>
    <message id="language_restart_alert_message">
        <source>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</source>
        <extracomment>Language restart alert message</extracomment>
        <translation>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</translation>
    </message>
    <message id="language_label">
        <source>Idioma</source>
        <extracomment>Language picker label</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="language_help">
        <source>Selecciona el idioma de la interfaz</source>
        <extracomment>Language picker help</extracomment>
        <translation>Selecciona el idioma de la interfaz</translation>
    </message>
    <message id="Acerca de Spotlight">
        <source>Acerca de Spotlight</source>
        <translation>Acerca de Spotlight</translation>
    </message>
    <message id="Búsqueda universal">
        <source>Búsqueda universal</source>
        <translation>Búsqueda universal</translation>
    </message>
    <message id="Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).">
        <source>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</source>
        <translation>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</translation>
    </message>
    <message id="Resultados enriquecidos">
        <source>Resultados enriquecidos</source>
        <translation>Resultados enriquecidos</translation>
    </message>
    <message id="Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.">
        <source>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</source>
        <translation>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</translation>
    </message>
    <message id="Acceso rápido">
        <source>Acceso rápido</source>
        <translation>Acceso rápido</translation>
    </message>
    <message id="Toca un resultado para abrir el mensaje directamente en la app.">
        <source>Toca un resultado para abrir el mensaje directamente en la app.</source>
        <translation>Toca un resultado para abrir el mensaje directamente en la app.</translation>
    </message>
    <message id="Plataformas compatibles">
        <source>Plataformas compatibles</source>
        <translation>Plataformas compatibles</translation>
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
        <translation>Mantenimiento</translation>
    </message>
    <message id="Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.">
        <source>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</source>
        <translation>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</translation>
    </message>
    <message id="Reconstruir índice de Spotlight">
        <source>Reconstruir índice de Spotlight</source>
        <translation>Reconstruir índice de Spotlight</translation>
    </message>
    <message id="Limpiar índice de Spotlight">
        <source>Limpiar índice de Spotlight</source>
        <translation>Limpiar índice de Spotlight</translation>
    </message>
    <message id="Indexando mensajes...">
        <source>Indexando mensajes...</source>
        <translation>Indexando mensajes...</translation>
    </message>
    <message id="Ajustes de Spotlight">
        <source>Ajustes de Spotlight</source>
        <translation>Ajustes de Spotlight</translation>
    </message>
    <message id="Búsqueda del sistema">
        <source>Búsqueda del sistema</source>
        <translation>Búsqueda del sistema</translation>
    </message>
    <message id="Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.">
        <source>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</source>
        <translation>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</translation>
    </message>
    <message id="Habilitar búsqueda en Spotlight">
        <source>Habilitar búsqueda en Spotlight</source>
        <translation>Habilitar búsqueda en Spotlight</translation>
    </message>
    <message id="Indexación activa">
        <source>Indexación activa</source>
        <translation>Indexación activa</translation>
    </message>
    <message id="Mensajes indexados">
        <source>Mensajes indexados</source>
        <translation>Mensajes indexados</translation>
    </message>
    <message id="Opciones de indexación">
        <source>Opciones de indexación</source>
        <translation>Opciones de indexación</translation>
    </message>
    <message id="Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.">
        <source>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</source>
        <translation>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</translation>
    </message>
    <message id="Indexar cuerpo de mensajes">
        <source>Indexar cuerpo de mensajes</source>
        <translation>Indexar cuerpo de mensajes</translation>
    </message>
    <message id="Indexar archivos adjuntos">
        <source>Indexar archivos adjuntos</source>
        <translation>Indexar archivos adjuntos</translation>
    </message>
    <message id="Índice desactualizado">
        <source>Índice desactualizado</source>
        <translation>Índice desactualizado</translation>
    </message>
    <message id="Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.">
        <source>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</source>
        <translation>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</translation>
    </message>
    <message id="Reconstruir índice">
        <source>Reconstruir índice</source>
        <translation>Reconstruir índice</translation>
    </message>
    <message id="Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.">
        <source>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</source>
        <translation>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</translation>
    </message>
    <message id="Reconstruir">
        <source>Reconstruir</source>
        <translation>Reconstruir</translation>
    </message>
    <message id="Error de indexación">
        <source>Error de indexación</source>
        <translation>Error de indexación</translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation>Desconocida</translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</source>
        <extracomment>Gravatar privacy footer</extracomment>
        <translation>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</translation>
    </message>
    <message id="Máximo de mensajes por importación: %lld">
        <source>Máximo de mensajes por importación: %lld</source>
        <translation>Máximo de mensajes por importación: %lld</translation>
    </message>
    <message id="Última actualización: %@">
        <source>Última actualización: %@</source>
        <translation>Última actualización: %@</translation>
    </message>
    <message id="save_as_button">
        <source>Save As…</source>
        <extracomment>Save attachment action</extracomment>
        <translation>Guardar como…</translation>
    </message>
    <message id="body_picker_title">
        <source>Body</source>
        <extracomment>Body selector title</extracomment>
        <translation>Cuerpo</translation>
    </message>
    <message id="body_mode_text">
        <source>Text</source>
        <extracomment>Text body mode</extracomment>
        <translation>Texto</translation>
    </message>
    <message id="body_mode_html">
        <source>HTML</source>
        <extracomment>HTML body mode</extracomment>
        <translation>HTML</translation>
    </message>
    <message id="html_background_picker_title">
        <source>HTML Background</source>
        <extracomment>HTML background picker title</extracomment>
        <translation>Fondo HTML</translation>
    </message>
    <message id="html_background_picker_help">
        <source>Change HTML reader background</source>
        <extracomment>Tooltip for HTML background selector</extracomment>
        <translation>Cambiar el fondo del lector HTML</translation>
    </message>
    <message id="html_background_auto">
        <source>Auto</source>
        <extracomment>HTML background follows system appearance</extracomment>
        <translation>Automático</translation>
    </message>
    <message id="html_background_light">
        <source>Light</source>
        <extracomment>HTML background forced to light</extracomment>
        <translation>Claro</translation>
    </message>
    <message id="html_background_dark">
        <source>Dark</source>
        <extracomment>HTML background forced to dark</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message id="save_attachment_error_title">
        <source>Save Attachment Error</source>
        <extracomment>Save attachment alert title</extracomment>
        <translation>Error al guardar el adjunto</translation>
    </message>
    <message id="attachments_count_format" numerus="yes">
        <source>%Ln attachment(s)</source>
        <extracomment>Attachments count label</extracomment>
        <translation>
            <numerusform>%Ln adjunto</numerusform>
            <numerusform>%Ln adjuntos</numerusform>
        </translation>
    </message>
    <message id="intelligence_tone_help_format">
        <source>Tone: %@</source>
        <extracomment>Sentiment tooltip</extracomment>
        <translation>Tono: %@</translation>
    </message>
    <message id="detail_from_format">
        <source>From: %@</source>
        <extracomment>From header format</extracomment>
        <translation>De: %@</translation>
    </message>
    <message id="detail_to_format">
        <source>To: %@</source>
        <extracomment>To header format</extracomment>
        <translation>Para: %@</translation>
    </message>
    <message id="detail_cc_format">
        <source>Cc: %@</source>
        <extracomment>Cc header format</extracomment>
        <translation>Cc: %@</translation>
    </message>
    <message id="no_date">
        <source>No date</source>
        <extracomment>Missing date placeholder</extracomment>
        <translation>Sin fecha</translation>
    </message>
    <message id="detail_date_format">
        <source>Date: %@</source>
        <extracomment>Date header format</extracomment>
        <translation>Fecha: %@</translation>
    </message>
    <message id="no_body_available">
        <source>No body available</source>
        <extracomment>Missing body placeholder</extracomment>
        <translation>Sin cuerpo disponible</translation>
    </message>
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation>Disponibles en iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation>Nada nuevo en iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation>Todas las bibliotecas sincronizadas con iCloud ya están en este dispositivo.</translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation>Estas bibliotecas están en iCloud pero aún no se han añadido a este dispositivo. Añádelas para poder explorar aquí sus mensajes.</translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation>Añadir</translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation>Añadiendo…</translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation>Etiquetas</translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation>Categorías</translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation>Ajustes de iCloud</translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation>Estado de la sincronización</translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation>La sincronización con iCloud mantiene tus mensajes importados disponibles en todos los dispositivos Apple con el mismo Apple ID.</translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation>Sincronizar con iCloud</translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation>¿Dónde están mis archivos?</translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation>No visibles en iCloud Drive</translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation>Tus mensajes se guardan en la base de datos privada de CloudKit, no en iCloud Drive ni en la app Archivos. Solo se puede acceder a ellos desde Tavrin en dispositivos con el mismo Apple ID.</translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation>Acerca de la sincronización con iCloud</translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation>Base de datos privada de CloudKit</translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation>Los datos se cifran en tránsito y en reposo. Solo tu Apple ID puede acceder a ellos.</translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation>Automática</translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation>Los cambios se sincronizan en segundo plano siempre que el dispositivo tenga conexión.</translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation>Disponible sin conexión</translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation>Tus datos también se guardan localmente, así que siguen disponibles sin conexión. La sincronización se reanuda al volver a conectarte.</translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation>Reinicio requerido</translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation>Cierra y vuelve a abrir Tavrin para que se aplique el cambio de iCloud.</translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation>Remitentes</translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation>Conversaciones</translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation>Adjuntos</translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation>Más antiguo</translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation>Más reciente</translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation>mensaje</translation>
    </message>
    <message id="message_plural" numerus="yes">
        <source>messages</source>
        <extracomment>Plural message count: the word after a count other than 1 (its forms follow the count)</extracomment>
        <translation>
            <numerusform>mensaje</numerusform>
            <numerusform>mensajes</numerusform>
        </translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation>La sincronización con iCloud está activada</translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation>Preparando iCloud…</translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation>Descargando de iCloud…</translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation>Subiendo a iCloud…</translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation>La sincronización con iCloud está al día</translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation>Error de sincronización con iCloud: %@</translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation>Última sincronización: %@</translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation>Esperando a que termine la primera sincronización…</translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation>No se encontraron mensajes en iCloud. Comprueba que la sincronización con iCloud esté activada aquí y en el dispositivo que tiene los datos, y vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation>&quot;%@&quot; añadida desde iCloud</translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation>No se pudo añadir la biblioteca desde iCloud</translation>
    </message>
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation>Bienvenido a Tavrin</translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation>Importa un archivo MBOX para empezar, o espera a que iCloud traiga tus mensajes a este dispositivo.</translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation>Restaurar desde iCloud</translation>
    </message>
    <message id="welcome_discovered_libraries_button" numerus="yes">
        <source>%Ln library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation>
            <numerusform>%Ln biblioteca disponible en iCloud</numerusform>
            <numerusform>%Ln bibliotecas disponibles en iCloud</numerusform>
        </translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation>Tus datos se sincronizan a través de la base de datos privada de CloudKit. No son visibles en iCloud Drive, solo dentro de la app en dispositivos con el mismo Apple ID.</translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Preparar importación</translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Copiar archivos</translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Analizar mensajes y adjuntos</translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Guardar mensajes</translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Reconstruir índice de búsqueda</translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Indexar en Spotlight</translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Preparando los archivos seleccionados…</translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Copiando los archivos MBOX a la biblioteca de la app…</translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Leyendo encabezados, cuerpos, etiquetas y adjuntos…</translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Guardando localmente los mensajes importados…</translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Actualizando el índice de búsqueda de la app…</translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Actualizando Spotlight, si está activado…</translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Abrir base de datos</translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Leer bibliotecas</translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Leer mensajes</translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Reconstruir índice de búsqueda</translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Abriendo la base de datos local…</translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Cargando las bibliotecas importadas…</translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Cargando los mensajes guardados…</translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Restaurando el índice de búsqueda…</translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Preparar eliminación</translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Eliminar archivo de la biblioteca</translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Eliminar mensajes guardados</translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Reconstruir índice de búsqueda</translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Preparando la eliminación…</translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Eliminando el archivo MBOX guardado…</translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Eliminando los mensajes importados…</translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Reconstruyendo el índice de búsqueda…</translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation>Importando mensajes…</translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation>Cargando biblioteca…</translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation>Restaurando desde iCloud…</translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation>Importación completada</translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation>Restauración completada</translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation>Indexación completada</translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation>Eliminando biblioteca…</translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation>Biblioteca eliminada</translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation>Archivo actual: %@</translation>
    </message>
    <message id="progress_files_format" numerus="yes">
        <source>%d of %Ln file(s)</source>
        <extracomment>Processed files progress (%d: files done, %Ln: all files)</extracomment>
        <translation>
            <numerusform>%d de %Ln archivo</numerusform>
            <numerusform>%d de %Ln archivos</numerusform>
        </translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation>Esperando a que iCloud envíe tus mensajes a este dispositivo. La primera vez puede tardar un poco.</translation>
    </message>
    <message id="restoring_icloud_message_progress" numerus="yes">
        <source>Waiting for iCloud to finish syncing your data… %Ln message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation>
            <numerusform>Esperando a que iCloud termine de sincronizar tus datos… %Ln mensaje por ahora.</numerusform>
            <numerusform>Esperando a que iCloud termine de sincronizar tus datos… %Ln mensajes por ahora.</numerusform>
        </translation>
    </message>
    <message id="import_success_message" numerus="yes">
        <source>Imported %Ln message(s) from %@</source>
        <extracomment>Success message (%@: the library count, import_success_libraries)</extracomment>
        <translation>
            <numerusform>Se importó %Ln mensaje de %@</numerusform>
            <numerusform>Se importaron %Ln mensajes de %@</numerusform>
        </translation>
    </message>
    <message id="restore_success_message" numerus="yes">
        <source>Restored %Ln message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation>
            <numerusform>Se restauró %Ln mensaje desde iCloud.</numerusform>
            <numerusform>Se restauraron %Ln mensajes desde iCloud.</numerusform>
        </translation>
    </message>
    <message id="indexed_message" numerus="yes">
        <source>%Ln message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation>
            <numerusform>Se indexó %Ln mensaje para la búsqueda de Spotlight</numerusform>
            <numerusform>Se indexaron %Ln mensajes para la búsqueda de Spotlight</numerusform>
        </translation>
    </message>
    <message id="delete_progress_message" numerus="yes">
        <source>%@
%Ln message(s) affected
%@</source>
        <extracomment>Delete progress message (library name, count, step)</extracomment>
        <translation>
            <numerusform>%@
%Ln mensaje afectado
%@</numerusform>
            <numerusform>%@
%Ln mensajes afectados
%@</numerusform>
        </translation>
    </message>
    <message id="delete_success_message" numerus="yes">
        <source>Deleted &quot;%@&quot; and removed %Ln message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation>
            <numerusform>Se eliminó &quot;%@&quot; y se quitó %Ln mensaje.</numerusform>
            <numerusform>Se eliminó &quot;%@&quot; y se quitaron %Ln mensajes.</numerusform>
        </translation>
    </message>
    <message id="progress_libraries_created_format" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Libraries created progress detail</extracomment>
        <translation>
            <numerusform>%Ln biblioteca</numerusform>
            <numerusform>%Ln bibliotecas</numerusform>
        </translation>
    </message>
    <message id="progress_messages_found_format" numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>Messages found progress detail</extracomment>
        <translation>
            <numerusform>%Ln mensaje</numerusform>
            <numerusform>%Ln mensajes</numerusform>
        </translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation>Ya se pueden buscar los mensajes</translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation>Se han guardado las bibliotecas</translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation>Índice de búsqueda actualizado</translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Disponible en Spotlight (Comando-Espacio)</translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Busca por asunto, remitente o contenido</translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Archivo de la biblioteca eliminado</translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Mensajes importados eliminados</translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation>Índice de búsqueda reconstruido</translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation>Archivos MBOX (*.mbox)</translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation>Iniciando importación…</translation>
    </message>
    <message id="import_not_mbox_toast">
        <source>Not an MBOX archive, read as a single message: %@</source>
        <extracomment>Toast after an import of picked files that are not MBOX archives (their names)</extracomment>
        <translation>No es un archivo MBOX; se leyó como un solo mensaje: %@</translation>
    </message>
    <message id="spotlight_indexed_toast" numerus="yes">
        <source>%Ln messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation>
            <numerusform>%Ln mensaje indexado en Spotlight</numerusform>
            <numerusform>%Ln mensajes indexados en Spotlight</numerusform>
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
        <translation>Filtrar</translation>
    </message>
    <message id="filter_library_help">
        <source>Filter messages from this library</source>
        <extracomment>Filter library help</extracomment>
        <translation>Filtrar los mensajes de esta biblioteca</translation>
    </message>
    <message id="rename_button">
        <source>Rename</source>
        <extracomment>Rename button</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message id="rename_library_help">
        <source>Rename library</source>
        <extracomment>Rename library help</extracomment>
        <translation>Renombrar biblioteca</translation>
    </message>
    <message id="delete_button">
        <source>Delete</source>
        <extracomment>Delete button</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_library_help">
        <source>Delete library</source>
        <extracomment>Delete library help</extracomment>
        <translation>Eliminar biblioteca</translation>
    </message>
    <message id="library_cloud_origin">
        <source>Synced from iCloud (no local file)</source>
        <extracomment>Cloud-derived library origin caption</extracomment>
        <translation>Sincronizada desde iCloud (sin archivo local)</translation>
    </message>
    <message id="search_placeholder">
        <source>Search by subject or content</source>
        <extracomment>Search field placeholder</extracomment>
        <translation>Buscar por asunto o contenido</translation>
    </message>
    <message id="no_messages_placeholder">
        <source>No messages</source>
        <extracomment>Empty list placeholder</extracomment>
        <translation>No hay mensajes</translation>
    </message>
    <message id="no_libraries">
        <source>No libraries imported yet</source>
        <extracomment>No libraries placeholder</extracomment>
        <translation>Aún no hay bibliotecas importadas</translation>
    </message>
    <message id="delete_library_title">
        <source>Delete Library</source>
        <extracomment>Delete library alert title</extracomment>
        <translation>Eliminar biblioteca</translation>
    </message>
    <message id="rename_library">
        <source>Rename Library</source>
        <extracomment>Rename library action</extracomment>
        <translation>Renombrar biblioteca</translation>
    </message>
    <message id="library_name_placeholder">
        <source>Library name</source>
        <extracomment>Library name placeholder</extracomment>
        <translation>Nombre de la biblioteca</translation>
    </message>
    <message id="save_button">
        <source>Save</source>
        <extracomment>Save button</extracomment>
        <translation>Guardar</translation>
    </message>
    <message id="conversation_count_format">
        <source>%d in conversation</source>
        <extracomment>Conversation count label</extracomment>
        <translation>%d en la conversación</translation>
    </message>
    <message id="delete_library_message">
        <source>Delete &quot;%@&quot; and remove its imported messages?</source>
        <extracomment>Delete library alert message</extracomment>
        <translation>¿Eliminar &quot;%@&quot; y quitar sus mensajes importados?</translation>
    </message>
    <message id="library_renamed_toast">
        <source>Library renamed to &quot;%@&quot;</source>
        <extracomment>Library renamed toast</extracomment>
        <translation>Biblioteca renombrada a &quot;%@&quot;</translation>
    </message>
    <message id="rename_error_toast">
        <source>Failed to rename library</source>
        <extracomment>Rename error toast</extracomment>
        <translation>No se pudo renombrar la biblioteca</translation>
    </message>
    <message id="delete_error_toast">
        <source>Failed to delete library</source>
        <extracomment>Delete error toast</extracomment>
        <translation>No se pudo eliminar la biblioteca</translation>
    </message>
    <message id="library_deleted_toast">
        <source>Library &quot;%@&quot; deleted</source>
        <extracomment>Library deleted toast</extracomment>
        <translation>Biblioteca &quot;%@&quot; eliminada</translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation>Sincronizada desde iCloud — sin archivo .mbox local</translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation>Todas las bibliotecas</translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation>Bibliotecas</translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation>Buzones</translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation>Categorías de Gmail</translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation>Categorías inteligentes</translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation>Categorizando %1 de %2…</translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Etiquetas</translation>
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
        <translation>Error de Apple Intelligence</translation>
    </message>
    <message id="Cerrar">
        <source>Cerrar</source>
        <translation>Cerrar</translation>
    </message>
    <message id="Resumen">
        <source>Resumen</source>
        <translation>Resumen</translation>
    </message>
    <message id="Regenerar resumen">
        <source>Regenerar resumen</source>
        <translation>Regenerar resumen</translation>
    </message>
    <message id="Respuestas sugeridas">
        <source>Respuestas sugeridas</source>
        <translation>Respuestas sugeridas</translation>
    </message>
    <message id="Regenerar respuestas">
        <source>Regenerar respuestas</source>
        <translation>Regenerar respuestas</translation>
    </message>
    <message id="Copiar al portapapeles">
        <source>Copiar al portapapeles</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="Funcionalidades disponibles">
        <source>Funcionalidades disponibles</source>
        <translation>Funcionalidades disponibles</translation>
    </message>
    <message id="Privacidad y seguridad">
        <source>Privacidad y seguridad</source>
        <translation>Privacidad y seguridad</translation>
    </message>
    <message id="Procesamiento on-device">
        <source>Procesamiento on-device</source>
        <translation>Procesamiento on-device</translation>
    </message>
    <message id="Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.">
        <source>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</source>
        <translation>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</translation>
    </message>
    <message id="Sin conexión requerida">
        <source>Sin conexión requerida</source>
        <translation>Sin conexión requerida</translation>
    </message>
    <message id="Apple Intelligence funciona completamente offline. No necesitas conexión a internet.">
        <source>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</source>
        <translation>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</translation>
    </message>
    <message id="Privacidad total">
        <source>Privacidad total</source>
        <translation>Privacidad total</translation>
    </message>
    <message id="Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.">
        <source>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</source>
        <translation>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</translation>
    </message>
    <message id="Requisitos del sistema">
        <source>Requisitos del sistema</source>
        <translation>Requisitos del sistema</translation>
    </message>
    <message id="Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.">
        <source>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</source>
        <translation>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</translation>
    </message>
    <message id="Apple Intelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="Estado de Apple Intelligence">
        <source>Estado de Apple Intelligence</source>
        <translation>Estado de Apple Intelligence</translation>
    </message>
    <message id="Verificando disponibilidad...">
        <source>Verificando disponibilidad...</source>
        <translation>Verificando disponibilidad...</translation>
    </message>
    <message id="Abrir Ajustes del Sistema">
        <source>Abrir Ajustes del Sistema</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
    <message id="Activación">
        <source>Activación</source>
        <translation>Activación</translation>
    </message>
    <message id="Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.">
        <source>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</source>
        <translation>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</translation>
    </message>
    <message id="Habilitar Apple Intelligence">
        <source>Habilitar Apple Intelligence</source>
        <translation>Habilitar Apple Intelligence</translation>
    </message>
    <message id="Funciones">
        <source>Funciones</source>
        <translation>Funciones</translation>
    </message>
    <message id="Selecciona qué funciones de IA quieres utilizar en tus mensajes.">
        <source>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</source>
        <translation>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</translation>
    </message>
    <message id="Resúmenes inteligentes">
        <source>Resúmenes inteligentes</source>
        <translation>Resúmenes inteligentes</translation>
    </message>
    <message id="Sugerencias de respuesta">
        <source>Sugerencias de respuesta</source>
        <translation>Sugerencias de respuesta</translation>
    </message>
    <message id="Detección automática de categorías">
        <source>Detección automática de categorías</source>
        <translation>Detección automática de categorías</translation>
    </message>
    <message id="Análisis de sentimiento">
        <source>Análisis de sentimiento</source>
        <translation>Análisis de sentimiento</translation>
    </message>
    <message id="Apple Intelligence disponible">
        <source>Apple Intelligence disponible</source>
        <translation>Apple Intelligence disponible</translation>
    </message>
    <message id="Todas las funciones están listas para usar">
        <source>Todas las funciones están listas para usar</source>
        <translation>Todas las funciones están listas para usar</translation>
    </message>
    <message id="Dispositivo no compatible">
        <source>Dispositivo no compatible</source>
        <translation>Dispositivo no compatible</translation>
    </message>
    <message id="Este dispositivo no soporta Apple Intelligence">
        <source>Este dispositivo no soporta Apple Intelligence</source>
        <translation>Este dispositivo no soporta Apple Intelligence</translation>
    </message>
    <message id="Apple Intelligence desactivado">
        <source>Apple Intelligence desactivado</source>
        <translation>Apple Intelligence desactivado</translation>
    </message>
    <message id="Actívalo en Ajustes del Sistema > Apple Intelligence">
        <source>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</source>
        <translation>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</translation>
    </message>
    <message id="Modelo descargándose">
        <source>Modelo descargándose</source>
        <translation>Modelo descargándose</translation>
    </message>
    <message id="Apple Intelligence se está descargando o preparando">
        <source>Apple Intelligence se está descargando o preparando</source>
        <translation>Apple Intelligence se está descargando o preparando</translation>
    </message>
    <message id="Sistema no compatible">
        <source>Sistema no compatible</source>
        <translation>Sistema no compatible</translation>
    </message>
    <message id="Apple Intelligence requiere iOS 26 o macOS 26">
        <source>Apple Intelligence requiere iOS 26 o macOS 26</source>
        <translation>Apple Intelligence requiere iOS 26 o macOS 26</translation>
    </message>
    <message id="Razón: %@">
        <source>Razón: %@</source>
        <translation>Razón: %@</translation>
    </message>
    <message id="No disponible">
        <source>No disponible</source>
        <translation>No disponible</translation>
    </message>
    <message id="import_success_libraries" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Library count inside the import success message, where it follows &quot;from&quot;</extracomment>
        <translation>
            <numerusform>%Ln biblioteca</numerusform>
            <numerusform>%Ln bibliotecas</numerusform>
        </translation>
    </message>
    <message id="Sincronización">
        <source>Sincronización</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Sincronización</translation>
    </message>
    <message id="Spotlight">
        <source>Spotlight</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Spotlight</translation>
    </message>
    <message id="Inteligencia">
        <source>Inteligencia</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Inteligencia</translation>
    </message>
    <message id="asunto contiene '%@'">
        <source>asunto contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the subject filter</extracomment>
        <translation>asunto contiene &apos;%@&apos;</translation>
    </message>
    <message id="contenido contiene '%@'">
        <source>contenido contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the content filter</extracomment>
        <translation>contenido contiene &apos;%@&apos;</translation>
    </message>
    <message id="de '%@'">
        <source>de &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the sender filter</extracomment>
        <translation>de &apos;%@&apos;</translation>
    </message>
    <message id="entre %@ y %@">
        <source>entre %@ y %@</source>
        <extracomment>Advanced-search summary fragment: the date range (start, end)</extracomment>
        <translation>entre %@ y %@</translation>
    </message>
    <message id="con adjuntos">
        <source>con adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>con adjuntos</translation>
    </message>
    <message id="sin adjuntos">
        <source>sin adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>sin adjuntos</translation>
    </message>
    <message id="Sin filtros">
        <source>Sin filtros</source>
        <extracomment>Advanced-search summary without criteria</extracomment>
        <translation>Sin filtros</translation>
    </message>
    <message id="remote_content_blocked">
        <source>Remote content in this message was blocked.</source>
        <extracomment>Bar over a message whose pictures and styles from the network were not loaded</extracomment>
        <translation>Se ha bloqueado el contenido remoto de este mensaje.</translation>
    </message>
    <message id="load_remote_content_button">
        <source>Load Remote Content</source>
        <extracomment>Button that loads the pictures and styles of the shown message from the network</extracomment>
        <translation>Cargar contenido remoto</translation>
    </message>
    <message id="Texto Plano (.txt)">
        <source>Texto Plano (.txt)</source>
        <extracomment>Export format in the format list: plain text, with its file extension</extracomment>
        <translation>Texto Plano (.txt)</translation>
    </message>
    <message id="No hay mensajes para exportar">
        <source>No hay mensajes para exportar</source>
        <extracomment>Export error: the list to export is empty</extracomment>
        <translation>No hay mensajes para exportar</translation>
    </message>
    <message id="Error al codificar los datos">
        <source>Error al codificar los datos</source>
        <extracomment>Export error: the export file could not be made from the messages</extracomment>
        <translation>Error al codificar los datos</translation>
    </message>
    <message id="mensajes_export">
        <source>mensajes_export</source>
        <extracomment>Suggested name of an export file, before its extension; a file name: no slashes or colons</extracomment>
        <translation>mensajes_export</translation>
    </message>
    <message id="Error al guardar: %@">
        <source>Error al guardar: %@</source>
        <extracomment>Export error: the file could not be written; the system&apos;s reason</extracomment>
        <translation>Error al guardar: %@</translation>
    </message>
    <message id="Error al indexar mensajes: %@">
        <source>Error al indexar mensajes: %@</source>
        <extracomment>Spotlight indexing error alert message; the reason</extracomment>
        <translation>Error al indexar mensajes: %@</translation>
    </message>
    <message id="Profesional">
        <source>Profesional</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Profesional</translation>
    </message>
    <message id="Casual">
        <source>Casual</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Casual</translation>
    </message>
    <message id="Breve">
        <source>Breve</source>
        <extracomment>Tone of a suggested reply, on its card: a short reply</extracomment>
        <translation>Breve</translation>
    </message>
    <message id="Error al generar respuesta: %@">
        <source>Error al generar respuesta: %@</source>
        <extracomment>Language-model alert: the model failed to answer; its reason</extracomment>
        <translation>Error al generar respuesta: %@</translation>
    </message>
    <message id="Apple Intelligence no está disponible en este dispositivo">
        <source>Apple Intelligence no está disponible en este dispositivo</source>
        <extracomment>Language-model alert: the model cannot be used here</extracomment>
        <translation>Apple Intelligence no está disponible en este dispositivo</translation>
    </message>
    <message id="El mensaje está vacío">
        <source>El mensaje está vacío</source>
        <extracomment>Language-model alert: the message has no text to work on</extracomment>
        <translation>El mensaje está vacío</translation>
    </message>
    <message id="El modelo no devolvió contenido">
        <source>El modelo no devolvió contenido</source>
        <extracomment>Language-model alert: the model answered with nothing</extracomment>
        <translation>El modelo no devolvió contenido</translation>
    </message>
    <message id="Resumir">
        <source>Resumir</source>
        <extracomment>Language-model chip: summarizes the shown message</extracomment>
        <translation>Resumir</translation>
    </message>
    <message id="Categoría">
        <source>Categoría</source>
        <extracomment>Language-model chip: detects the message&apos;s category</extracomment>
        <translation>Categoría</translation>
    </message>
    <message id="Tono">
        <source>Tono</source>
        <extracomment>Language-model chip: analyzes the message&apos;s tone</extracomment>
        <translation>Tono</translation>
    </message>
    <message id="Respuestas">
        <source>Respuestas</source>
        <extracomment>Language-model chip: suggests replies to the message</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message id="Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.">
        <source>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</source>
        <extracomment>Description of the summaries feature</extracomment>
        <translation>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</translation>
    </message>
    <message id="Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.">
        <source>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</source>
        <extracomment>Description of the reply suggestions feature</extracomment>
        <translation>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</translation>
    </message>
    <message id="Detección de categorías">
        <source>Detección de categorías</source>
        <extracomment>Feature name in the language-model settings</extracomment>
        <translation>Detección de categorías</translation>
    </message>
    <message id="Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.">
        <source>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</source>
        <extracomment>Description of the category detection feature</extracomment>
        <translation>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</translation>
    </message>
    <message id="Detecta el tono emocional de los mensajes (positivo, neutral, negativo).">
        <source>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</source>
        <extracomment>Description of the sentiment analysis feature</extracomment>
        <translation>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</translation>
    </message>
    <message id="Apple Silicon (M1 o posterior)">
        <source>Apple Silicon (M1 o posterior)</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Silicon (M1 o posterior)</translation>
    </message>
    <message id="iOS 26 o macOS 26">
        <source>iOS 26 o macOS 26</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>iOS 26 o macOS 26</translation>
    </message>
    <message id="Apple Intelligence habilitado en Ajustes">
        <source>Apple Intelligence habilitado en Ajustes</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Intelligence habilitado en Ajustes</translation>
    </message>
    <message id="icloud_phase_waiting_files">
        <source>Waiting for files still arriving from other devices (%@)…</source>
        <extracomment>Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)</extracomment>
        <translation>Esperando archivos que aún llegan de otros dispositivos (%@)…</translation>
    </message>
    <message id="importing_resume_title">
        <source>Finishing an Interrupted Import…</source>
        <extracomment>Title while an import that the application could not finish before it ended is finished</extracomment>
        <translation>Terminando una importación interrumpida…</translation>
    </message>
    <message id="library_import_unfinished">
        <source>%@ (import not finished)</source>
        <extracomment>A library&apos;s row in the sidebar while its import, cut short, is not finished</extracomment>
        <translation>%@ (importación sin terminar)</translation>
    </message>
    <message id="detail_body_unreadable">
        <source>The message&apos;s text could not be read: %@</source>
        <extracomment>Message detail, in place of the text: the message&apos;s text could not be read from the store; the reason</extracomment>
        <translation>No se pudo leer el texto del mensaje: %@</translation>
    </message>
    <message id="No se pudo leer el mensaje “%@” (%@): %@">
        <source>No se pudo leer el mensaje “%@” (%@): %@</source>
        <extracomment>Export error: a message&apos;s text or attachment could not be read from the store; its subject, its message id and the reason</extracomment>
        <translation>No se pudo leer el mensaje “%@” (%@): %@</translation>
    </message>
    <message id="sync_folder_not_configured">
        <source>No sync folder is configured, so this device does not sync its data with other devices.</source>
        <extracomment>Sync status while no sync folder is set up (after &quot;iCloud sync error:&quot;)</extracomment>
        <translation>No hay ninguna carpeta de sincronización configurada, así que este dispositivo no sincroniza sus datos con otros dispositivos.</translation>
    </message>
    <message id="llm_not_configured">
        <source>No local language model is configured.</source>
        <extracomment>Why the language-model features are off: no model server is set up</extracomment>
        <translation>No hay ningún modelo de lenguaje local configurado.</translation>
    </message>
    <message id="llm_address_invalid">
        <source>The language model address “%@” is not a valid http or https address.</source>
        <extracomment>Why the language-model features are off; the configured address</extracomment>
        <translation>La dirección del modelo de lenguaje «%@» no es una dirección http o https válida.</translation>
    </message>
    <message id="llm_address_not_local">
        <source>The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote.</source>
        <extracomment>Why the language-model features are off; the configured address (the setting&apos;s name stays as it is)</extracomment>
        <translation>La dirección del modelo de lenguaje %@ no está en este ordenador. Permite otros hosts con el ajuste languageModelAllowRemote.</translation>
    </message>
    <message id="llm_server_unreachable">
        <source>The local language model server at %@ cannot be reached: %@</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the network&apos;s reason</extracomment>
        <translation>No se puede acceder al servidor local del modelo de lenguaje en %@: %@</translation>
    </message>
    <message id="llm_server_http_status">
        <source>The local language model server at %@ answered with HTTP status %@.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and an HTTP status number</extracomment>
        <translation>El servidor local del modelo de lenguaje en %@ respondió con el estado HTTP %@.</translation>
    </message>
    <message id="llm_model_not_offered">
        <source>The local language model server at %@ does not offer the model “%@”.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the configured model name</extracomment>
        <translation>El servidor local del modelo de lenguaje en %@ no ofrece el modelo «%@».</translation>
    </message>
    <message id="llm_request_unreachable">
        <source>The local language model server cannot be reached: %@</source>
        <extracomment>A language-model request failed; the network&apos;s reason</extracomment>
        <translation>No se puede acceder al servidor local del modelo de lenguaje: %@</translation>
    </message>
    <message id="llm_request_http_status">
        <source>The local language model server answered with HTTP status %@.</source>
        <extracomment>A language-model request failed; an HTTP status number (the server&apos;s own words may follow)</extracomment>
        <translation>El servidor local del modelo de lenguaje respondió con el estado HTTP %@.</translation>
    </message>
    <message id="llm_answer_without_text">
        <source>The local language model server sent an answer without text.</source>
        <extracomment>A language-model request failed: the answer had no text</extracomment>
        <translation>El servidor local del modelo de lenguaje envió una respuesta sin texto.</translation>
    </message>
    <message id="llm_answer_too_large">
        <source>The local language model’s answer is larger than %@ MB; it was not read further.</source>
        <extracomment>A language-model request failed: the answer passed the size limit; the limit in megabytes</extracomment>
        <translation>La respuesta del modelo de lenguaje local supera los %@ MB; no se siguió leyendo.</translation>
    </message>
    <message id="llm_answer_timed_out">
        <source>The local language model took longer than %@ seconds to answer; the request was stopped.</source>
        <extracomment>A language-model request failed: no answer within the time allowed; the limit in seconds</extracomment>
        <translation>El modelo de lenguaje local tardó más de %@ segundos en responder; se detuvo la solicitud.</translation>
    </message>
    <message id="llm_answer_invalid">
        <source>The local language model server sent an answer that is not valid JSON.</source>
        <extracomment>A language-model request failed: the answer could not be read</extracomment>
        <translation>El servidor local del modelo de lenguaje envió una respuesta que no es JSON válido.</translation>
    </message>
    <message id="library_file_not_removed">
        <source>The file of the library “%@” could not be removed: %@</source>
        <extracomment>Delete error: the library&apos;s stored copy of its archive stays; the system&apos;s reason</extracomment>
        <translation>No se pudo eliminar el archivo de la biblioteca «%@»: %@</translation>
    </message>
    <message id="import_cut_short_file_missing">
        <source>The import of “%@” was cut short and could not be finished: its file “%@” is no longer there.</source>
        <extracomment>Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file&apos;s path)</extracomment>
        <translation>La importación de “%@” se interrumpió y no pudo terminarse: su archivo “%@” ya no está.</translation>
    </message>
    <message id="archive_not_read">
        <source>The archive could not be read: %@</source>
        <extracomment>Import error: the picked archive could not be opened (the system&apos;s reason)</extracomment>
        <translation>No se pudo leer el archivo: %@</translation>
    </message>
    <message id="reason_no_space">
        <source>there is no space left on the device</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be written: …&quot;)</extracomment>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message id="reason_permission_denied">
        <source>permission was denied</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be removed: …&quot;)</extracomment>
        <translation>permiso denegado</translation>
    </message>
    <message id="reason_not_found">
        <source>it does not exist</source>
        <extracomment>Why a file operation failed: the file or folder is not there (the end of a sentence)</extracomment>
        <translation>no existe</translation>
    </message>
    <message id="reason_read_only">
        <source>the device is read-only</source>
        <extracomment>Why a file operation failed: the disk can only be read (the end of a sentence)</extracomment>
        <translation>el dispositivo es de solo lectura</translation>
    </message>
    <message id="reason_busy">
        <source>it is in use</source>
        <extracomment>Why a file operation failed: another program holds the file or device (the end of a sentence)</extracomment>
        <translation>está en uso</translation>
    </message>
    <message id="reason_other">
        <source>system error %@</source>
        <extracomment>Why a file operation failed, for a reason without words of its own (%@: the system&apos;s name of the error, such as EIO)</extracomment>
        <translation>error del sistema %@</translation>
    </message>
    <message id="file_not_copied">
        <source>The file “%@” could not be copied: %@</source>
        <extracomment>Import error: the picked archive could not be copied into the library folder (the file&apos;s name, then the system&apos;s reason)</extracomment>
        <translation>No se pudo copiar el archivo «%@»: %@</translation>
    </message>
    <message id="file_not_copied_not_regular">
        <source>The file “%@” could not be copied: it is not a regular file.</source>
        <extracomment>Import error: the picked path is a folder, a device or a pipe (the file&apos;s name)</extracomment>
        <translation>No se pudo copiar el archivo «%@»: no es un archivo normal.</translation>
    </message>
    <message id="list_file_not_read">
        <source>The list file “%@” could not be read: %@</source>
        <extracomment>Error: one of the application&apos;s own list files (of the libraries, of unfinished work) could not be read (its path, then the system&apos;s reason)</extracomment>
        <translation>No se pudo leer el archivo de lista «%@»: %@</translation>
    </message>
    <message id="list_file_not_written">
        <source>The list file “%@” could not be written: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be saved (its path, then the system&apos;s reason)</extracomment>
        <translation>No se pudo escribir el archivo de lista «%@»: %@</translation>
    </message>
    <message id="list_file_not_removed">
        <source>The list file “%@” could not be removed: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be removed (its path, then the system&apos;s reason)</extracomment>
        <translation>No se pudo eliminar el archivo de lista «%@»: %@</translation>
    </message>
    <message id="list_file_damaged">
        <source>The list file “%@” is damaged.</source>
        <extracomment>Error: one of the application&apos;s own list files holds what it cannot hold (its path)</extracomment>
        <translation>El archivo de lista «%@» está dañado.</translation>
    </message>
    <message id="folder_not_created">
        <source>The folder “%@” could not be created: %@</source>
        <extracomment>Error: a folder of the application&apos;s data could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>No se pudo crear la carpeta «%@»: %@</translation>
    </message>
    <message id="library_no_stored_file">
        <source>The library “%@” has no stored file.</source>
        <extracomment>Error: a library&apos;s entry does not name a file in the library folder (the library&apos;s name)</extracomment>
        <translation>La biblioteca «%@» no tiene ningún archivo guardado.</translation>
    </message>
    <message id="file_not_local">
        <source>The file “%@” is not a local file.</source>
        <extracomment>Import error: the picked address is not a file on this computer (the address)</extracomment>
        <translation>El archivo «%@» no es un archivo local.</translation>
    </message>
    <message id="data_folder_unavailable">
        <source>The application&apos;s data folder is not available.</source>
        <extracomment>Error: the desktop names no folder for the application&apos;s data</extracomment>
        <translation>La carpeta de datos de la aplicación no está disponible.</translation>
    </message>
    <message id="store_not_created">
        <source>The store “%@” cannot be created: %@</source>
        <extracomment>Error: the file that holds the stored messages could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>No se puede crear el almacén «%@»: %@</translation>
    </message>
    <message id="sync_folder_not_absolute">
        <source>The sync folder “%@” is not an absolute path.</source>
        <extracomment>Sync failure: the configured sync folder (its path)</extracomment>
        <translation>La carpeta de sincronización «%@» no es una ruta absoluta.</translation>
    </message>
    <message id="sync_folder_missing">
        <source>The sync folder “%@” is missing.</source>
        <extracomment>Sync failure: the configured sync folder is not there (its path)</extracomment>
        <translation>Falta la carpeta de sincronización «%@».</translation>
    </message>
    <message id="sync_folder_not_a_folder">
        <source>The sync folder “%@” is not a folder.</source>
        <extracomment>Sync failure: the configured sync folder is a file (its path)</extracomment>
        <translation>La carpeta de sincronización «%@» no es una carpeta.</translation>
    </message>
    <message id="sync_folder_unreadable">
        <source>The sync folder “%@” cannot be read.</source>
        <extracomment>Sync failure: this device may not read the configured sync folder (its path)</extracomment>
        <translation>No se puede leer la carpeta de sincronización «%@».</translation>
    </message>
    <message id="sync_folder_unwritable">
        <source>The sync folder “%@” cannot be written.</source>
        <extracomment>Sync failure: this device may not write in the configured sync folder (its path)</extracomment>
        <translation>No se puede escribir en la carpeta de sincronización «%@».</translation>
    </message>
    <message id="sync_own_folder_not_made">
        <source>The folder “%@” cannot be made.</source>
        <extracomment>Sync failure: this device&apos;s folder inside the sync folder could not be created (its path)</extracomment>
        <translation>No se puede crear la carpeta «%@».</translation>
    </message>
    <message id="sync_file_unwritable">
        <source>The file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a file of this device in the sync folder could not be written (its path, then the system&apos;s reason)</extracomment>
        <translation>No se puede escribir el archivo «%@»: %@</translation>
    </message>
    <message id="sync_send_stopped">
        <source>The send was stopped.</source>
        <extracomment>Sync failure: sending this device&apos;s changes was cut short because the application is quitting</extracomment>
        <translation>El envío se detuvo.</translation>
    </message>
    <message id="sync_change_file_unreadable">
        <source>The change file “%@” cannot be read: %@</source>
        <extracomment>Sync failure: a change file of another device stayed unreadable (its path, then why)</extracomment>
        <translation>No se puede leer el archivo de cambios «%@»: %@</translation>
    </message>
    <message id="sync_change_files_refused">
        <source>%1$@ change files cannot be read. The first, “%2$@”: %3$@</source>
        <extracomment>Sync failure: how many change files of other devices stayed unreadable, the first one&apos;s path and why</extracomment>
        <translation>No se pueden leer %1$@ archivos de cambios. El primero, «%2$@»: %3$@</translation>
    </message>
    <message id="sync_change_file_unwritable">
        <source>The change file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a change file of this device could not be written in the sync folder (its path, then the system&apos;s reason)</extracomment>
        <translation>No se puede escribir el archivo de cambios «%@»: %@</translation>
    </message>
    <message id="sync_refused_too_large">
        <source>it is too large</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>es demasiado grande</translation>
    </message>
    <message id="sync_refused_system">
        <source>%@</source>
        <extracomment>Why a change file of another device was not read: the system&apos;s reason alone (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>%@</translation>
    </message>
    <message id="sync_refused_misplaced">
        <source>it does not belong where it lies</source>
        <extracomment>Why a change file of another device was not read: its content names another device or number than its place</extracomment>
        <translation>no corresponde al lugar donde está</translation>
    </message>
    <message id="sync_refused_damaged">
        <source>it is incomplete or damaged</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>está incompleto o dañado</translation>
    </message>
    <message id="sync_refused_newer">
        <source>it was made by a newer version of Tavrin</source>
        <extracomment>Why a change file of another device was not read: update the application on this device</extracomment>
        <translation>lo creó una versión más reciente de Tavrin</translation>
    </message>
    <message id="sync_bookkeeping_rebuilt">
        <source>The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost.</source>
        <extracomment>Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)</extracomment>
        <translation>El registro de sincronización estaba dañado. Se apartó como «%@» y se creó de nuevo; no se perdió nada.</translation>
    </message>
    <message id="sync_refused_not_regular">
        <source>it is not a regular file</source>
        <extracomment>Why a file in the sync folder was not read: it is a link, a device or a pipe (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message id="sync_bookkeeping_unusable">
        <source>The sync bookkeeping “%@” cannot be made: %@</source>
        <extracomment>Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system&apos;s reason)</extracomment>
        <translation>No se puede crear el registro de sincronización «%@»: %@</translation>
    </message>
    <message id="store_not_a_store">
        <source>The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is.</source>
        <extracomment>Error at start: the file where the messages are kept is not one of the application&apos;s stores (its path)</extracomment>
        <translation>El archivo «%@» no es un almacén de Tavrin: contiene otros datos o está dañado, y se deja como está.</translation>
    </message>
    <message id="store_lost">
        <source>The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies.</source>
        <extracomment>Alert: the file that holds the messages went away while the application ran (its path)</extracomment>
        <translation>El archivo del almacén «%@» se eliminó o reemplazó mientras Tavrin se ejecutaba, así que ya no se puede guardar ni leer nada en él. Cierra Tavrin y vuelve a abrirlo: las bibliotecas se leerán de nuevo desde sus copias guardadas.</translation>
    </message>
    <message id="attachment_file_fallback">
        <source>attachment</source>
        <extracomment>File name offered when saving an attachment whose own name is empty or unusable</extracomment>
        <translation>adjunto</translation>
    </message>
    <message id="importing_reread_title">
        <source>Reading Libraries Again from Their Kept Copies…</source>
        <extracomment>Title while every library is read again from the application&apos;s own copy of its archive, because the file that held the messages was lost</extracomment>
        <translation>Leyendo de nuevo las bibliotecas desde sus copias guardadas…</translation>
    </message>
    <message id="load_error_title">
        <source>Libraries Could Not Be Loaded</source>
        <extracomment>Title of the alert or status card when the libraries or messages could not be read at start</extracomment>
        <translation>No se pudieron cargar las bibliotecas</translation>
    </message>
    <message id="store_error_title">
        <source>Message Store Unavailable</source>
        <extracomment>Title of the alert or status card when the file that holds the messages is gone or unusable</extracomment>
        <translation>Almacén de mensajes no disponible</translation>
    </message>
    <message id="delete_error_title">
        <source>Delete Failed</source>
        <extracomment>Title of the alert or status card when a library could not be deleted</extracomment>
        <translation>No se pudo eliminar</translation>
    </message>
    <message id="rename_error_title">
        <source>Rename Failed</source>
        <extracomment>Title of the alert when a library could not be renamed</extracomment>
        <translation>No se pudo cambiar el nombre</translation>
    </message>
    <message id="sync_error_title">
        <source>Sync Error</source>
        <extracomment>Title of the alert when sync with other devices failed</extracomment>
        <translation>Error de sincronización</translation>
    </message>
    <message id="import_kept_copy_missing">
        <source>The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept.</source>
        <extracomment>Status card and alert: an import cut short cannot be finished because the application&apos;s own copy of the archive is gone (library name, then the copy&apos;s path)</extracomment>
        <translation>La importación de «%@» no se puede terminar: falta su copia guardada «%@» en la carpeta de bibliotecas. Se conservan los mensajes ya guardados.</translation>
    </message>
    <message id="rename_cut_short_failed">
        <source>The rename of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The rename of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a rename that an earlier run began could not be finished (the library&apos;s new name, then the reason)</extracomment>
        <translation>No se pudo terminar el cambio de nombre de la biblioteca «%@» (%@). Se volverá a intentar en el próximo inicio.</translation>
    </message>
    <message id="delete_cut_short_failed">
        <source>The delete of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The delete of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a delete that an earlier run began could not be finished (the library&apos;s name, then the reason)</extracomment>
        <translation>No se pudo terminar la eliminación de la biblioteca «%@» (%@). Se volverá a intentar en el próximo inicio.</translation>
    </message>
    <message id="library_changes_unreadable_toast" numerus="yes">
        <source>%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are.</source>
        <extracomment>Toast at start: the list of unfinished library changes holds entries this version cannot read</extracomment>
        <translation>
            <numerusform>Se conserva sin tocar %Ln cambio de biblioteca sin terminar anotado por una versión más reciente de Tavrin.</numerusform>
            <numerusform>Se conservan sin tocar %Ln cambios de biblioteca sin terminar anotados por una versión más reciente de Tavrin.</numerusform>
        </translation>
    </message>
    <message id="file_type_mbox">
        <source>MBOX file</source>
        <extracomment>Type of a file in the file dialogs&apos; list: a mail archive in MBOX format</extracomment>
        <translation>Archivo MBOX</translation>
    </message>
    <message id="file_type_html">
        <source>HTML document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>Documento HTML</translation>
    </message>
    <message id="file_type_json">
        <source>JSON document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>Documento JSON</translation>
    </message>
    <message id="file_type_csv">
        <source>CSV document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter: comma-separated values</extracomment>
        <translation>Documento CSV</translation>
    </message>
    <message id="file_type_text">
        <source>Plain text document</source>
        <extracomment>Type of a file in the file dialogs&apos; list and filter</extracomment>
        <translation>Documento de texto sin formato</translation>
    </message>
    <message id="library_unnamed">
        <source>(Unnamed library)</source>
        <extracomment>Shown for a library whose name is empty or only spaces</extracomment>
        <translation>(Biblioteca sin nombre)</translation>
    </message>
    <message id="attachment_unnamed">
        <source>(Unnamed attachment)</source>
        <extracomment>Shown for an attachment whose file name is empty or only spaces</extracomment>
        <translation>(Adjunto sin nombre)</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <extracomment>Type of a folder in the file dialogs&apos; list</extracomment>
        <translation>Carpeta</translation>
    </message>
</context>
</TS>
