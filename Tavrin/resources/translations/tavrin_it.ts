<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation>Informazioni sui file MBOX</translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation>Guida di Tavrin</translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <extracomment>Error status title</extracomment>
        <translation>Errore di importazione</translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation>Gestisci librerie</translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation>Ricerca avanzata</translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation>Filtri di ricerca avanzata</translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation>Esporta</translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation>Esporta i messaggi filtrati</translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation>Importa MBOX…</translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation>Cancella filtri</translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation>Sono attivi filtri avanzati. Fare clic per cancellarli.</translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation>La sincronizzazione iCloud è attiva</translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation>Disponibili in iCloud</translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation>Librerie disponibili in iCloud non ancora aggiunte a questo dispositivo</translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation>Configura l’app</translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Caselle di posta</translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation>Messaggi</translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation>Dettaglio</translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation>Nessun messaggio selezionato</translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message id="sentiment_positive">
        <source>Positive</source>
        <extracomment>Sentiment value: positive</extracomment>
        <translation>Positivo</translation>
    </message>
    <message id="sentiment_neutral">
        <source>Neutral</source>
        <extracomment>Sentiment value: neutral</extracomment>
        <translation>Neutro</translation>
    </message>
    <message id="sentiment_negative">
        <source>Negative</source>
        <extracomment>Sentiment value: negative</extracomment>
        <translation>Negativo</translation>
    </message>
    <message id="gmail_category_personal">
        <source>Personal</source>
        <extracomment>Gmail tab: Personal</extracomment>
        <translation>Personali</translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation>Promozioni</translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation>Social</translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation>Forum</translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation>Posta in arrivo</translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation>Inviati</translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation>Bozze</translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation>Importanti</translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation>Speciali</translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation>Programmati</translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation>Archiviati</translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation>Spam</translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation>Cestino</translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation>(Nessun oggetto)</translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation>unknown@unknown.invalid</translation>
    </message>
    <message id="Búsqueda Avanzada">
        <source>Búsqueda Avanzada</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message id="Cancelar">
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message id="Limpiar">
        <source>Limpiar</source>
        <translation>Cancella</translation>
    </message>
    <message id="Aplicar">
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message id="Búsqueda de Texto">
        <source>Búsqueda de Texto</source>
        <translation>Ricerca testuale</translation>
    </message>
    <message id="Buscar en asunto">
        <source>Buscar en asunto</source>
        <translation>Cerca nell’oggetto</translation>
    </message>
    <message id="Buscar en contenido">
        <source>Buscar en contenido</source>
        <translation>Cerca nel contenuto</translation>
    </message>
    <message id="Buscar en remitente">
        <source>Buscar en remitente</source>
        <translation>Cerca nel mittente</translation>
    </message>
    <message id="Rango de Fechas">
        <source>Rango de Fechas</source>
        <translation>Intervallo di date</translation>
    </message>
    <message id="Filtrar por rango de fechas">
        <source>Filtrar por rango de fechas</source>
        <translation>Filtra per intervallo di date</translation>
    </message>
    <message id="Desde">
        <source>Desde</source>
        <translation>Dal</translation>
    </message>
    <message id="Hasta">
        <source>Hasta</source>
        <translation>Al</translation>
    </message>
    <message id="Adjuntos">
        <source>Adjuntos</source>
        <translation>Allegati</translation>
    </message>
    <message id="Con adjuntos">
        <source>Con adjuntos</source>
        <translation>Con allegati</translation>
    </message>
    <message id="Cualquiera">
        <source>Cualquiera</source>
        <translation>Qualsiasi</translation>
    </message>
    <message id="Sin adjuntos">
        <source>Sin adjuntos</source>
        <translation>Senza allegati</translation>
    </message>
    <message id="Tipo de archivo (ej: pdf, jpg)">
        <source>Tipo de archivo (ej: pdf, jpg)</source>
        <translation>Tipo di file (es. pdf, jpg)</translation>
    </message>
    <message id="Opciones Adicionales">
        <source>Opciones Adicionales</source>
        <translation>Opzioni aggiuntive</translation>
    </message>
    <message id="Solo mensajes en conversaciones">
        <source>Solo mensajes en conversaciones</source>
        <translation>Solo messaggi in conversazioni</translation>
    </message>
    <message id="Solo mensajes HTML">
        <source>Solo mensajes HTML</source>
        <translation>Solo messaggi HTML</translation>
    </message>
    <message id="Tamaño del mensaje">
        <source>Tamaño del mensaje</source>
        <translation>Dimensione del messaggio</translation>
    </message>
    <message id="Pequeño (menos de 10 KB)">
        <source>Pequeño (&lt; 10 KB)</source>
        <translation>Piccolo (&lt; 10 KB)</translation>
    </message>
    <message id="Mediano (10-100 KB)">
        <source>Mediano (10-100 KB)</source>
        <translation>Medio (10-100 KB)</translation>
    </message>
    <message id="Grande (> 100 KB)">
        <source>Grande (&gt; 100 KB)</source>
        <translation>Grande (&gt; 100 KB)</translation>
    </message>
    <message id="Última semana">
        <source>Última semana</source>
        <translation>Ultima settimana</translation>
    </message>
    <message id="Último mes">
        <source>Último mes</source>
        <translation>Ultimo mese</translation>
    </message>
    <message id="Último año">
        <source>Último año</source>
        <translation>Ultimo anno</translation>
    </message>
    <message id="Error de Exportación">
        <source>Error de Exportación</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Exportar">
        <source>Exportar</source>
        <translation>Esporta</translation>
    </message>
    <message id="Exportar Mensajes">
        <source>Exportar Mensajes</source>
        <translation>Esporta messaggi</translation>
    </message>
    <message id="Selecciona el formato">
        <source>Selecciona el formato</source>
        <translation>Selezionare il formato</translation>
    </message>
    <message id="Formato de exportación">
        <source>Formato de exportación</source>
        <translation>Formato di esportazione</translation>
    </message>
    <message id="No hay filtros activos">
        <source>No hay filtros activos</source>
        <translation>Nessun filtro attivo</translation>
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
        <translation>Testo semplice, facile da leggere con qualsiasi editor</translation>
    </message>
    <message id="Página web con formato visual, incluye estilos y estructura HTML">
        <source>Página web con formato visual, incluye estilos y estructura HTML</source>
        <translation>Pagina web formattata, con stili e struttura HTML</translation>
    </message>
    <message id="Formato estructurado para procesamiento programático o análisis de datos">
        <source>Formato estructurado para procesamiento programático o análisis de datos</source>
        <translation>Formato strutturato per l’elaborazione automatica o l’analisi dei dati</translation>
    </message>
    <message id="Tabla compatible con Excel y hojas de cálculo, solo metadatos">
        <source>Tabla compatible con Excel y hojas de cálculo, solo metadatos</source>
        <translation>Tabella compatibile con Excel e i fogli di calcolo, solo metadati</translation>
    </message>
    <message id="Formato estándar de correo, compatible con otros clientes de email">
        <source>Formato estándar de correo, compatible con otros clientes de email</source>
        <translation>Formato di posta standard, compatibile con altri client di posta</translation>
    </message>
    <message id="%lld mensajes seleccionados" numerus="yes">
        <source>%Ln mensajes seleccionados</source>
        <translation>
            <numerusform>%Ln messaggio selezionato</numerusform>
            <numerusform>%Ln messaggi selezionati</numerusform>
        </translation>
    </message>
    <message id="Tamaño aproximado: %@">
        <source>Tamaño aproximado: %@</source>
        <translation>Dimensione stimata: %@</translation>
    </message>
    <message id="General">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="language_section_header">
        <source>Idioma</source>
        <extracomment>Language section header</extracomment>
        <translation>Lingua</translation>
    </message>
    <message id="language_restart_footer">
        <source>El cambio de idioma se aplicará al reiniciar la aplicación.</source>
        <extracomment>Language restart footer</extracomment>
        <translation>La modifica della lingua verrà applicata al riavvio dell’app.</translation>
    </message>
    <message id="Preferencias">
        <source>Preferencias</source>
        <translation>Preferenze</translation>
    </message>
    <message id="Habilitar indexación de búsqueda">
        <source>Habilitar indexación de búsqueda</source>
        <translation>Abilita l’indicizzazione per la ricerca</translation>
    </message>
    <message id="Permite búsqueda de texto completo en mensajes">
        <source>Permite búsqueda de texto completo en mensajes</source>
        <translation>Consente la ricerca a testo completo nei messaggi</translation>
    </message>
    <message id="Abrir última biblioteca al iniciar">
        <source>Abrir última biblioteca al iniciar</source>
        <translation>Apri l’ultima libreria all’avvio</translation>
    </message>
    <message id="Selecciona automáticamente la última biblioteca importada">
        <source>Selecciona automáticamente la última biblioteca importada</source>
        <translation>Seleziona automaticamente l’ultima libreria importata</translation>
    </message>
    <message id="Confirmar antes de eliminar">
        <source>Confirmar antes de eliminar</source>
        <translation>Conferma prima di eliminare</translation>
    </message>
    <message id="Muestra una confirmación antes de eliminar bibliotecas">
        <source>Muestra una confirmación antes de eliminar bibliotecas</source>
        <translation>Chiede una conferma prima di eliminare le librerie</translation>
    </message>
    <message id="Mostrar vista previa de mensajes">
        <source>Mostrar vista previa de mensajes</source>
        <translation>Mostra anteprima dei messaggi</translation>
    </message>
    <message id="Muestra un fragmento del contenido en la lista de mensajes">
        <source>Muestra un fragmento del contenido en la lista de mensajes</source>
        <translation>Mostra un estratto del contenuto nell’elenco dei messaggi</translation>
    </message>
    <message id="gravatar_section_header">
        <source>Avatares de remitentes</source>
        <extracomment>Gravatar section header</extracomment>
        <translation>Avatar dei mittenti</translation>
    </message>
    <message id="gravatar_toggle_title">
        <source>Cargar avatares desde Gravatar</source>
        <extracomment>Gravatar toggle title</extracomment>
        <translation>Carica gli avatar da Gravatar</translation>
    </message>
    <message id="gravatar_toggle_help">
        <source>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</source>
        <extracomment>Gravatar toggle help</extracomment>
        <translation>Se disponibile, mostra l’avatar Gravatar del mittente. In caso contrario, viene usato un avatar con le iniziali.</translation>
    </message>
    <message id="Importación">
        <source>Importación</source>
        <translation>Importazione</translation>
    </message>
    <message id="Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.">
        <source>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</source>
        <translation>L’elaborazione di file MBOX molto grandi può richiedere molto tempo. Regolare questo limite in base alle proprie esigenze.</translation>
    </message>
    <message id="Límite de mensajes a procesar en una sola importación">
        <source>Límite de mensajes a procesar en una sola importación</source>
        <translation>Limite di messaggi da elaborare in una singola importazione</translation>
    </message>
    <message id="Información">
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message id="Versión">
        <source>Versión</source>
        <translation>Versione</translation>
    </message>
    <message id="Build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="Acerca de archivos MBOX">
        <source>Acerca de archivos MBOX</source>
        <translation>Informazioni sui file MBOX</translation>
    </message>
    <message id="language_restart_alert_title">
        <source>Reinicio requerido</source>
        <extracomment>Language restart alert title</extracomment>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="language_restart_alert_message">
        <source>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</source>
        <extracomment>Language restart alert message</extracomment>
        <translation>Chiudere e riaprire l’app per applicare la nuova lingua.</translation>
    </message>
    <message id="language_label">
        <source>Idioma</source>
        <extracomment>Language picker label</extracomment>
        <translation>Lingua</translation>
    </message>
    <message id="language_help">
        <source>Selecciona el idioma de la interfaz</source>
        <extracomment>Language picker help</extracomment>
        <translation>Selezionare la lingua dell’interfaccia</translation>
    </message>
    <message id="Acerca de Spotlight">
        <source>Acerca de Spotlight</source>
        <translation>Informazioni su Spotlight</translation>
    </message>
    <message id="Búsqueda universal">
        <source>Búsqueda universal</source>
        <translation>Ricerca universale</translation>
    </message>
    <message id="Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).">
        <source>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</source>
        <translation>Consente di cercare i messaggi da qualsiasi punto del sistema con Spotlight (⌘+Spazio su Mac).</translation>
    </message>
    <message id="Resultados enriquecidos">
        <source>Resultados enriquecidos</source>
        <translation>Risultati dettagliati</translation>
    </message>
    <message id="Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.">
        <source>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</source>
        <translation>I risultati mostrano mittente, oggetto, data e un estratto del contenuto del messaggio.</translation>
    </message>
    <message id="Acceso rápido">
        <source>Acceso rápido</source>
        <translation>Accesso rapido</translation>
    </message>
    <message id="Toca un resultado para abrir el mensaje directamente en la app.">
        <source>Toca un resultado para abrir el mensaje directamente en la app.</source>
        <translation>Selezionando un risultato, il messaggio si apre direttamente nell’app.</translation>
    </message>
    <message id="Plataformas compatibles">
        <source>Plataformas compatibles</source>
        <translation>Piattaforme supportate</translation>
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
        <translation>Manutenzione</translation>
    </message>
    <message id="Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.">
        <source>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</source>
        <translation>Ricostruire l’indice se alcuni messaggi non compaiono nelle ricerche di Spotlight.</translation>
    </message>
    <message id="Reconstruir índice de Spotlight">
        <source>Reconstruir índice de Spotlight</source>
        <translation>Ricostruisci indice di Spotlight</translation>
    </message>
    <message id="Limpiar índice de Spotlight">
        <source>Limpiar índice de Spotlight</source>
        <translation>Cancella indice di Spotlight</translation>
    </message>
    <message id="Indexando mensajes...">
        <source>Indexando mensajes...</source>
        <translation>Indicizzazione dei messaggi…</translation>
    </message>
    <message id="Ajustes de Spotlight">
        <source>Ajustes de Spotlight</source>
        <translation>Impostazioni di Spotlight</translation>
    </message>
    <message id="Búsqueda del sistema">
        <source>Búsqueda del sistema</source>
        <translation>Ricerca di sistema</translation>
    </message>
    <message id="Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.">
        <source>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</source>
        <translation>Consente di cercare i messaggi di posta direttamente da Spotlight su iOS, iPadOS e macOS.</translation>
    </message>
    <message id="Habilitar búsqueda en Spotlight">
        <source>Habilitar búsqueda en Spotlight</source>
        <translation>Abilita la ricerca in Spotlight</translation>
    </message>
    <message id="Indexación activa">
        <source>Indexación activa</source>
        <translation>Indicizzazione attiva</translation>
    </message>
    <message id="Mensajes indexados">
        <source>Mensajes indexados</source>
        <translation>Messaggi indicizzati</translation>
    </message>
    <message id="Opciones de indexación">
        <source>Opciones de indexación</source>
        <translation>Opzioni di indicizzazione</translation>
    </message>
    <message id="Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.">
        <source>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</source>
        <translation>L’indicizzazione del corpo dei messaggi e degli allegati consente ricerche più complete, ma occupa più spazio.</translation>
    </message>
    <message id="Indexar cuerpo de mensajes">
        <source>Indexar cuerpo de mensajes</source>
        <translation>Indicizza il corpo dei messaggi</translation>
    </message>
    <message id="Indexar archivos adjuntos">
        <source>Indexar archivos adjuntos</source>
        <translation>Indicizza gli allegati</translation>
    </message>
    <message id="Índice desactualizado">
        <source>Índice desactualizado</source>
        <translation>Indice non aggiornato</translation>
    </message>
    <message id="Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.">
        <source>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</source>
        <translation>Le opzioni di indicizzazione sono state modificate. Ricostruire l’indice per rendere effettive le modifiche.</translation>
    </message>
    <message id="Reconstruir índice">
        <source>Reconstruir índice</source>
        <translation>Ricostruisci indice</translation>
    </message>
    <message id="Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.">
        <source>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</source>
        <translation>Questa operazione eliminerà l’indice attuale e lo ricostruirà da zero. Potrebbero essere necessari alcuni minuti.</translation>
    </message>
    <message id="Reconstruir">
        <source>Reconstruir</source>
        <translation>Ricostruisci</translation>
    </message>
    <message id="Error de indexación">
        <source>Error de indexación</source>
        <translation>Errore di indicizzazione</translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation>Sconosciuta</translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</source>
        <extracomment>Gravatar privacy footer</extracomment>
        <translation>Se l’opzione è attiva, un hash SHA-256 dell’indirizzo di ogni mittente viene inviato a %@ per cercarne l’avatar. I risultati vengono memorizzati nella cache locale.</translation>
    </message>
    <message id="Máximo de mensajes por importación: %lld">
        <source>Máximo de mensajes por importación: %lld</source>
        <translation>Numero massimo di messaggi per importazione: %lld</translation>
    </message>
    <message id="Última actualización: %@">
        <source>Última actualización: %@</source>
        <translation>Ultimo aggiornamento: %@</translation>
    </message>
    <message id="save_as_button">
        <source>Save As…</source>
        <extracomment>Save attachment action</extracomment>
        <translation>Salva con nome…</translation>
    </message>
    <message id="body_picker_title">
        <source>Body</source>
        <extracomment>Body selector title</extracomment>
        <translation>Corpo</translation>
    </message>
    <message id="body_mode_text">
        <source>Text</source>
        <extracomment>Text body mode</extracomment>
        <translation>Testo</translation>
    </message>
    <message id="body_mode_html">
        <source>HTML</source>
        <extracomment>HTML body mode</extracomment>
        <translation>HTML</translation>
    </message>
    <message id="html_background_picker_title">
        <source>HTML Background</source>
        <extracomment>HTML background picker title</extracomment>
        <translation>Sfondo HTML</translation>
    </message>
    <message id="html_background_picker_help">
        <source>Change HTML reader background</source>
        <extracomment>Tooltip for HTML background selector</extracomment>
        <translation>Cambia lo sfondo del lettore HTML</translation>
    </message>
    <message id="html_background_auto">
        <source>Auto</source>
        <extracomment>HTML background follows system appearance</extracomment>
        <translation>Automatico</translation>
    </message>
    <message id="html_background_light">
        <source>Light</source>
        <extracomment>HTML background forced to light</extracomment>
        <translation>Chiaro</translation>
    </message>
    <message id="html_background_dark">
        <source>Dark</source>
        <extracomment>HTML background forced to dark</extracomment>
        <translation>Scuro</translation>
    </message>
    <message id="save_attachment_error_title">
        <source>Save Attachment Error</source>
        <extracomment>Save attachment alert title</extracomment>
        <translation>Errore durante il salvataggio dell’allegato</translation>
    </message>
    <message id="attachments_count_format" numerus="yes">
        <source>%Ln attachment(s)</source>
        <extracomment>Attachments count label</extracomment>
        <translation>
            <numerusform>%Ln allegato</numerusform>
            <numerusform>%Ln allegati</numerusform>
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
        <translation>Da: %@</translation>
    </message>
    <message id="detail_to_format">
        <source>To: %@</source>
        <extracomment>To header format</extracomment>
        <translation>A: %@</translation>
    </message>
    <message id="detail_cc_format">
        <source>Cc: %@</source>
        <extracomment>Cc header format</extracomment>
        <translation>Cc: %@</translation>
    </message>
    <message id="no_date">
        <source>No date</source>
        <extracomment>Missing date placeholder</extracomment>
        <translation>Nessuna data</translation>
    </message>
    <message id="detail_date_format">
        <source>Date: %@</source>
        <extracomment>Date header format</extracomment>
        <translation>Data: %@</translation>
    </message>
    <message id="no_body_available">
        <source>No body available</source>
        <extracomment>Missing body placeholder</extracomment>
        <translation>Nessun contenuto disponibile</translation>
    </message>
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation>Disponibili in iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation>Nessuna novità in iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation>Tutte le librerie sincronizzate tramite iCloud sono già presenti su questo dispositivo.</translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation>Queste librerie si trovano in iCloud, ma non sono ancora state aggiunte a questo dispositivo. Aggiungerle per consultarne qui i messaggi.</translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation>Etichette</translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation>Categorie</translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation>Impostazioni iCloud</translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation>Stato della sincronizzazione</translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation>La sincronizzazione iCloud mantiene i messaggi importati disponibili su tutti i dispositivi Apple su cui è stato effettuato l’accesso con lo stesso Apple ID.</translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation>Sincronizza con iCloud</translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation>Dove si trovano i miei file?</translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation>Non visibili in iCloud Drive</translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation>I messaggi si trovano nel database privato di CloudKit, non in iCloud Drive né nell’app File. Sono accessibili solo da Tavrin, sui dispositivi su cui è stato effettuato l’accesso con lo stesso Apple ID.</translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation>Informazioni sulla sincronizzazione iCloud</translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation>Database CloudKit privato</translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation>I dati sono cifrati durante il trasferimento e l’archiviazione. Vi si può accedere solo con il proprio Apple ID.</translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation>Automatica</translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation>Le modifiche vengono sincronizzate in background ogni volta che il dispositivo è connesso.</translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation>Disponibile offline</translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation>I dati sono memorizzati anche in locale e restano quindi disponibili offline. La sincronizzazione riprende non appena si torna online.</translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation>Chiudere e riaprire Tavrin per rendere effettiva la modifica di iCloud.</translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation>Messaggi</translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation>Mittenti</translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation>Conversazioni</translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation>Allegati</translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation>Meno recente</translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation>Più recente</translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation>messaggio</translation>
    </message>
    <message id="message_plural" numerus="yes">
        <source>messages</source>
        <extracomment>Plural message count: the word after a count other than 1 (its forms follow the count)</extracomment>
        <translation>
            <numerusform>messaggio</numerusform>
            <numerusform>messaggi</numerusform>
        </translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation>La sincronizzazione iCloud è attiva</translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation>Preparazione di iCloud…</translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation>Download da iCloud…</translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation>Caricamento su iCloud…</translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation>La sincronizzazione iCloud è aggiornata</translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation>Errore di sincronizzazione iCloud: %@</translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation>Ultima sincronizzazione: %@</translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation>In attesa del completamento della prima sincronizzazione…</translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation>Nessun messaggio trovato in iCloud. Verificare che la sincronizzazione iCloud sia attiva su questo dispositivo e su quello che contiene i dati, quindi riprovare più tardi.</translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation>Libreria “%@” aggiunta da iCloud</translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation>Impossibile aggiungere la libreria da iCloud</translation>
    </message>
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation>Annulla</translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation>Benvenuti in Tavrin</translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation>Importare un file MBOX per iniziare oppure attendere che iCloud trasferisca i messaggi esistenti su questo dispositivo.</translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation>Ripristina da iCloud</translation>
    </message>
    <message id="welcome_discovered_libraries_button" numerus="yes">
        <source>%Ln library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation>
            <numerusform>%Ln libreria disponibile in iCloud</numerusform>
            <numerusform>%Ln librerie disponibili in iCloud</numerusform>
        </translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation>I dati vengono sincronizzati tramite il database privato di CloudKit. Non sono visibili in iCloud Drive, ma solo all’interno dell’app, sui dispositivi su cui è stato effettuato l’accesso con lo stesso Apple ID.</translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Preparazione dell’importazione</translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Copia dei file</translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Analisi di messaggi e allegati</translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Salvataggio dei messaggi</translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Ricostruzione dell’indice di ricerca</translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Indicizzazione in Spotlight</translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Preparazione dei file selezionati…</translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Copia dei file MBOX nella libreria dell’app…</translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Lettura di intestazioni, corpi, etichette e allegati…</translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Salvataggio in locale dei messaggi importati…</translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Aggiornamento dell’indice di ricerca dell’app…</translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Aggiornamento di Spotlight, se abilitato…</translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Apertura del database</translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Lettura delle librerie</translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Lettura dei messaggi</translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Ricostruzione dell’indice di ricerca</translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Apertura del database locale…</translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Caricamento delle librerie importate…</translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Caricamento dei messaggi memorizzati…</translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Ripristino dell’indice di ricerca…</translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Preparazione dell’eliminazione</translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Rimozione del file della libreria</translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Rimozione dei messaggi memorizzati</translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Ricostruzione dell’indice di ricerca</translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Preparazione dell’eliminazione…</translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Rimozione del file MBOX memorizzato…</translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Rimozione dei messaggi importati…</translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Ricostruzione dell’indice di ricerca…</translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation>Importazione dei messaggi…</translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation>Caricamento della libreria…</translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation>Ripristino da iCloud…</translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation>Importazione completata</translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation>Ripristino completato</translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation>Indicizzazione completata</translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation>Eliminazione della libreria…</translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation>Libreria eliminata</translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation>File corrente: %@</translation>
    </message>
    <message id="progress_files_format" numerus="yes">
        <source>%d of %Ln file(s)</source>
        <extracomment>Processed files progress (%d: files done, %Ln: all files)</extracomment>
        <translation>
            <numerusform>%d di %Ln file</numerusform>
            <numerusform>%d di %Ln file</numerusform>
        </translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation>In attesa che iCloud invii i messaggi esistenti a questo dispositivo. La prima volta potrebbe richiedere un po’ di tempo.</translation>
    </message>
    <message id="restoring_icloud_message_progress" numerus="yes">
        <source>Waiting for iCloud to finish syncing your data… %Ln message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation>
            <numerusform>In attesa che iCloud completi la sincronizzazione dei dati… Finora %Ln messaggio.</numerusform>
            <numerusform>In attesa che iCloud completi la sincronizzazione dei dati… Finora %Ln messaggi.</numerusform>
        </translation>
    </message>
    <message id="import_success_message" numerus="yes">
        <source>Imported %Ln message(s) from %@</source>
        <extracomment>Success message (%@: the library count, import_success_libraries)</extracomment>
        <translation>
            <numerusform>%Ln messaggio importato da %@</numerusform>
            <numerusform>%Ln messaggi importati da %@</numerusform>
        </translation>
    </message>
    <message id="restore_success_message" numerus="yes">
        <source>Restored %Ln message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation>
            <numerusform>%Ln messaggio ripristinato da iCloud.</numerusform>
            <numerusform>%Ln messaggi ripristinati da iCloud.</numerusform>
        </translation>
    </message>
    <message id="indexed_message" numerus="yes">
        <source>%Ln message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation>
            <numerusform>%Ln messaggio è stato indicizzato per la ricerca Spotlight</numerusform>
            <numerusform>%Ln messaggi sono stati indicizzati per la ricerca Spotlight</numerusform>
        </translation>
    </message>
    <message id="delete_progress_message" numerus="yes">
        <source>%@
%Ln message(s) affected
%@</source>
        <extracomment>Delete progress message (library name, count, step)</extracomment>
        <translation>
            <numerusform>%@
%Ln messaggio interessato
%@</numerusform>
            <numerusform>%@
%Ln messaggi interessati
%@</numerusform>
        </translation>
    </message>
    <message id="delete_success_message" numerus="yes">
        <source>Deleted &quot;%@&quot; and removed %Ln message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation>
            <numerusform>Libreria “%@” eliminata, %Ln messaggio rimosso.</numerusform>
            <numerusform>Libreria “%@” eliminata, %Ln messaggi rimossi.</numerusform>
        </translation>
    </message>
    <message id="progress_libraries_created_format" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Libraries created progress detail</extracomment>
        <translation>
            <numerusform>%Ln libreria</numerusform>
            <numerusform>%Ln librerie</numerusform>
        </translation>
    </message>
    <message id="progress_messages_found_format" numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>Messages found progress detail</extracomment>
        <translation>
            <numerusform>%Ln messaggio</numerusform>
            <numerusform>%Ln messaggi</numerusform>
        </translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation>Ora è possibile cercare nei messaggi</translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation>Le librerie sono state salvate</translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation>Indice di ricerca aggiornato</translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Disponibile in Spotlight (Comando-Spazio)</translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Ricerca per oggetto, mittente o contenuto</translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>File della libreria rimosso</translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Messaggi importati rimossi</translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation>Indice di ricerca ricostruito</translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation>File MBOX (*.mbox)</translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation>Avvio dell’importazione…</translation>
    </message>
    <message id="import_not_mbox_toast">
        <source>Not an MBOX archive, read as a single message: %@</source>
        <extracomment>Toast after an import of picked files that are not MBOX archives (their names)</extracomment>
        <translation>Non è un archivio MBOX, letto come un unico messaggio: %@</translation>
    </message>
    <message id="spotlight_indexed_toast" numerus="yes">
        <source>%Ln messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation>
            <numerusform>%Ln messaggio indicizzato in Spotlight</numerusform>
            <numerusform>%Ln messaggi indicizzati in Spotlight</numerusform>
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
        <translation>Filtra</translation>
    </message>
    <message id="filter_library_help">
        <source>Filter messages from this library</source>
        <extracomment>Filter library help</extracomment>
        <translation>Filtra i messaggi di questa libreria</translation>
    </message>
    <message id="rename_button">
        <source>Rename</source>
        <extracomment>Rename button</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message id="rename_library_help">
        <source>Rename library</source>
        <extracomment>Rename library help</extracomment>
        <translation>Rinomina libreria</translation>
    </message>
    <message id="delete_button">
        <source>Delete</source>
        <extracomment>Delete button</extracomment>
        <translation>Elimina</translation>
    </message>
    <message id="delete_library_help">
        <source>Delete library</source>
        <extracomment>Delete library help</extracomment>
        <translation>Elimina libreria</translation>
    </message>
    <message id="library_cloud_origin">
        <source>Synced from iCloud (no local file)</source>
        <extracomment>Cloud-derived library origin caption</extracomment>
        <translation>Sincronizzata da iCloud (nessun file locale)</translation>
    </message>
    <message id="search_placeholder">
        <source>Search by subject or content</source>
        <extracomment>Search field placeholder</extracomment>
        <translation>Cerca per oggetto o contenuto</translation>
    </message>
    <message id="no_messages_placeholder">
        <source>No messages</source>
        <extracomment>Empty list placeholder</extracomment>
        <translation>Nessun messaggio</translation>
    </message>
    <message id="no_libraries">
        <source>No libraries imported yet</source>
        <extracomment>No libraries placeholder</extracomment>
        <translation>Nessuna libreria importata</translation>
    </message>
    <message id="delete_library_title">
        <source>Delete Library</source>
        <extracomment>Delete library alert title</extracomment>
        <translation>Elimina libreria</translation>
    </message>
    <message id="rename_library">
        <source>Rename Library</source>
        <extracomment>Rename library action</extracomment>
        <translation>Rinomina libreria</translation>
    </message>
    <message id="library_name_placeholder">
        <source>Library name</source>
        <extracomment>Library name placeholder</extracomment>
        <translation>Nome della libreria</translation>
    </message>
    <message id="save_button">
        <source>Save</source>
        <extracomment>Save button</extracomment>
        <translation>Salva</translation>
    </message>
    <message id="conversation_count_format">
        <source>%d in conversation</source>
        <extracomment>Conversation count label</extracomment>
        <translation>%d nella conversazione</translation>
    </message>
    <message id="delete_library_message">
        <source>Delete &quot;%@&quot; and remove its imported messages?</source>
        <extracomment>Delete library alert message</extracomment>
        <translation>Eliminare “%@” e i relativi messaggi importati?</translation>
    </message>
    <message id="library_renamed_toast">
        <source>Library renamed to &quot;%@&quot;</source>
        <extracomment>Library renamed toast</extracomment>
        <translation>Libreria rinominata in “%@”</translation>
    </message>
    <message id="rename_error_toast">
        <source>Failed to rename library</source>
        <extracomment>Rename error toast</extracomment>
        <translation>Impossibile rinominare la libreria</translation>
    </message>
    <message id="delete_error_toast">
        <source>Failed to delete library</source>
        <extracomment>Delete error toast</extracomment>
        <translation>Impossibile eliminare la libreria</translation>
    </message>
    <message id="library_deleted_toast">
        <source>Library &quot;%@&quot; deleted</source>
        <extracomment>Library deleted toast</extracomment>
        <translation>Libreria “%@” eliminata</translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation>Sincronizzata da iCloud — nessun file .mbox locale</translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation>Tutte le librerie</translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation>Librerie</translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation>Caselle di posta</translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation>Categorie Gmail</translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation>Categorie intelligenti</translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation>Categorizzazione: %1 di %2…</translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Etichette</translation>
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
        <translation>Errore di Apple Intelligence</translation>
    </message>
    <message id="Cerrar">
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message id="Resumen">
        <source>Resumen</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="Regenerar resumen">
        <source>Regenerar resumen</source>
        <translation>Rigenera riepilogo</translation>
    </message>
    <message id="Respuestas sugeridas">
        <source>Respuestas sugeridas</source>
        <translation>Risposte suggerite</translation>
    </message>
    <message id="Regenerar respuestas">
        <source>Regenerar respuestas</source>
        <translation>Rigenera risposte</translation>
    </message>
    <message id="Copiar al portapapeles">
        <source>Copiar al portapapeles</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message id="Funcionalidades disponibles">
        <source>Funcionalidades disponibles</source>
        <translation>Funzionalità disponibili</translation>
    </message>
    <message id="Privacidad y seguridad">
        <source>Privacidad y seguridad</source>
        <translation>Privacy e sicurezza</translation>
    </message>
    <message id="Procesamiento on-device">
        <source>Procesamiento on-device</source>
        <translation>Elaborazione sul dispositivo</translation>
    </message>
    <message id="Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.">
        <source>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</source>
        <translation>Tutta l’elaborazione IA avviene in locale sul dispositivo. I messaggi non lasciano mai il Mac, l’iPad o l’iPhone.</translation>
    </message>
    <message id="Sin conexión requerida">
        <source>Sin conexión requerida</source>
        <translation>Nessuna connessione necessaria</translation>
    </message>
    <message id="Apple Intelligence funciona completamente offline. No necesitas conexión a internet.">
        <source>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</source>
        <translation>Apple Intelligence funziona completamente offline. Non è necessaria una connessione a Internet.</translation>
    </message>
    <message id="Privacidad total">
        <source>Privacidad total</source>
        <translation>Privacy totale</translation>
    </message>
    <message id="Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.">
        <source>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</source>
        <translation>Apple non ha accesso ai dati né alle richieste inviate al modello linguistico.</translation>
    </message>
    <message id="Requisitos del sistema">
        <source>Requisitos del sistema</source>
        <translation>Requisiti di sistema</translation>
    </message>
    <message id="Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.">
        <source>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</source>
        <translation>Per usare Apple Intelligence, il dispositivo deve soddisfare tutti i requisiti indicati sopra.</translation>
    </message>
    <message id="Apple Intelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="Estado de Apple Intelligence">
        <source>Estado de Apple Intelligence</source>
        <translation>Stato di Apple Intelligence</translation>
    </message>
    <message id="Verificando disponibilidad...">
        <source>Verificando disponibilidad...</source>
        <translation>Verifica della disponibilità…</translation>
    </message>
    <message id="Abrir Ajustes del Sistema">
        <source>Abrir Ajustes del Sistema</source>
        <translation>Apri Impostazioni di Sistema</translation>
    </message>
    <message id="Activación">
        <source>Activación</source>
        <translation>Attivazione</translation>
    </message>
    <message id="Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.">
        <source>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</source>
        <translation>Attiva o disattiva tutte le funzionalità di Apple Intelligence nell’app.</translation>
    </message>
    <message id="Habilitar Apple Intelligence">
        <source>Habilitar Apple Intelligence</source>
        <translation>Abilita Apple Intelligence</translation>
    </message>
    <message id="Funciones">
        <source>Funciones</source>
        <translation>Funzionalità</translation>
    </message>
    <message id="Selecciona qué funciones de IA quieres utilizar en tus mensajes.">
        <source>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</source>
        <translation>Selezionare le funzionalità IA da usare con i messaggi.</translation>
    </message>
    <message id="Resúmenes inteligentes">
        <source>Resúmenes inteligentes</source>
        <translation>Riepiloghi intelligenti</translation>
    </message>
    <message id="Sugerencias de respuesta">
        <source>Sugerencias de respuesta</source>
        <translation>Suggerimenti di risposta</translation>
    </message>
    <message id="Detección automática de categorías">
        <source>Detección automática de categorías</source>
        <translation>Rilevamento automatico delle categorie</translation>
    </message>
    <message id="Análisis de sentimiento">
        <source>Análisis de sentimiento</source>
        <translation>Analisi del sentiment</translation>
    </message>
    <message id="Apple Intelligence disponible">
        <source>Apple Intelligence disponible</source>
        <translation>Apple Intelligence disponibile</translation>
    </message>
    <message id="Todas las funciones están listas para usar">
        <source>Todas las funciones están listas para usar</source>
        <translation>Tutte le funzionalità sono pronte all’uso</translation>
    </message>
    <message id="Dispositivo no compatible">
        <source>Dispositivo no compatible</source>
        <translation>Dispositivo non compatibile</translation>
    </message>
    <message id="Este dispositivo no soporta Apple Intelligence">
        <source>Este dispositivo no soporta Apple Intelligence</source>
        <translation>Questo dispositivo non supporta Apple Intelligence</translation>
    </message>
    <message id="Apple Intelligence desactivado">
        <source>Apple Intelligence desactivado</source>
        <translation>Apple Intelligence disattivato</translation>
    </message>
    <message id="Actívalo en Ajustes del Sistema > Apple Intelligence">
        <source>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</source>
        <translation>Attivarlo in Impostazioni di Sistema &gt; Apple Intelligence</translation>
    </message>
    <message id="Modelo descargándose">
        <source>Modelo descargándose</source>
        <translation>Download del modello in corso</translation>
    </message>
    <message id="Apple Intelligence se está descargando o preparando">
        <source>Apple Intelligence se está descargando o preparando</source>
        <translation>Download o preparazione di Apple Intelligence in corso</translation>
    </message>
    <message id="Sistema no compatible">
        <source>Sistema no compatible</source>
        <translation>Sistema non compatibile</translation>
    </message>
    <message id="Apple Intelligence requiere iOS 26 o macOS 26">
        <source>Apple Intelligence requiere iOS 26 o macOS 26</source>
        <translation>Apple Intelligence richiede iOS 26 o macOS 26</translation>
    </message>
    <message id="Razón: %@">
        <source>Razón: %@</source>
        <translation>Motivo: %@</translation>
    </message>
    <message id="No disponible">
        <source>No disponible</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="import_success_libraries" numerus="yes">
        <source>%Ln library(ies)</source>
        <extracomment>Library count inside the import success message, where it follows &quot;from&quot;</extracomment>
        <translation>
            <numerusform>%Ln libreria</numerusform>
            <numerusform>%Ln librerie</numerusform>
        </translation>
    </message>
    <message id="Sincronización">
        <source>Sincronización</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Sincronizzazione</translation>
    </message>
    <message id="Spotlight">
        <source>Spotlight</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Spotlight</translation>
    </message>
    <message id="Inteligencia">
        <source>Inteligencia</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Intelligenza</translation>
    </message>
    <message id="asunto contiene '%@'">
        <source>asunto contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the subject filter</extracomment>
        <translation>l’oggetto contiene &apos;%@&apos;</translation>
    </message>
    <message id="contenido contiene '%@'">
        <source>contenido contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the content filter</extracomment>
        <translation>il contenuto contiene &apos;%@&apos;</translation>
    </message>
    <message id="de '%@'">
        <source>de &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the sender filter</extracomment>
        <translation>da &apos;%@&apos;</translation>
    </message>
    <message id="entre %@ y %@">
        <source>entre %@ y %@</source>
        <extracomment>Advanced-search summary fragment: the date range (start, end)</extracomment>
        <translation>tra il %@ e il %@</translation>
    </message>
    <message id="con adjuntos">
        <source>con adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>con allegati</translation>
    </message>
    <message id="sin adjuntos">
        <source>sin adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>senza allegati</translation>
    </message>
    <message id="Sin filtros">
        <source>Sin filtros</source>
        <extracomment>Advanced-search summary without criteria</extracomment>
        <translation>Nessun filtro</translation>
    </message>
    <message id="remote_content_blocked">
        <source>Remote content in this message was blocked.</source>
        <extracomment>Bar over a message whose pictures and styles from the network were not loaded</extracomment>
        <translation>Il contenuto remoto di questo messaggio è stato bloccato.</translation>
    </message>
    <message id="load_remote_content_button">
        <source>Load Remote Content</source>
        <extracomment>Button that loads the pictures and styles of the shown message from the network</extracomment>
        <translation>Carica contenuto remoto</translation>
    </message>
    <message id="Texto Plano (.txt)">
        <source>Texto Plano (.txt)</source>
        <extracomment>Export format in the format list: plain text, with its file extension</extracomment>
        <translation>Testo semplice (.txt)</translation>
    </message>
    <message id="No hay mensajes para exportar">
        <source>No hay mensajes para exportar</source>
        <extracomment>Export error: the list to export is empty</extracomment>
        <translation>Non ci sono messaggi da esportare</translation>
    </message>
    <message id="Error al codificar los datos">
        <source>Error al codificar los datos</source>
        <extracomment>Export error: the export file could not be made from the messages</extracomment>
        <translation>Impossibile codificare i dati</translation>
    </message>
    <message id="mensajes_export">
        <source>mensajes_export</source>
        <extracomment>Suggested name of an export file, before its extension; a file name: no slashes or colons</extracomment>
        <translation>messaggi_esportati</translation>
    </message>
    <message id="Error al guardar: %@">
        <source>Error al guardar: %@</source>
        <extracomment>Export error: the file could not be written; the system&apos;s reason</extracomment>
        <translation>Impossibile salvare il file: %@</translation>
    </message>
    <message id="Error al indexar mensajes: %@">
        <source>Error al indexar mensajes: %@</source>
        <extracomment>Spotlight indexing error alert message; the reason</extracomment>
        <translation>Impossibile indicizzare i messaggi: %@</translation>
    </message>
    <message id="Profesional">
        <source>Profesional</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Professionale</translation>
    </message>
    <message id="Casual">
        <source>Casual</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Informale</translation>
    </message>
    <message id="Breve">
        <source>Breve</source>
        <extracomment>Tone of a suggested reply, on its card: a short reply</extracomment>
        <translation>Breve</translation>
    </message>
    <message id="Error al generar respuesta: %@">
        <source>Error al generar respuesta: %@</source>
        <extracomment>Language-model alert: the model failed to answer; its reason</extracomment>
        <translation>Impossibile generare una risposta: %@</translation>
    </message>
    <message id="Apple Intelligence no está disponible en este dispositivo">
        <source>Apple Intelligence no está disponible en este dispositivo</source>
        <extracomment>Language-model alert: the model cannot be used here</extracomment>
        <translation>Apple Intelligence non è disponibile su questo dispositivo</translation>
    </message>
    <message id="El mensaje está vacío">
        <source>El mensaje está vacío</source>
        <extracomment>Language-model alert: the message has no text to work on</extracomment>
        <translation>Il messaggio è vuoto</translation>
    </message>
    <message id="El modelo no devolvió contenido">
        <source>El modelo no devolvió contenido</source>
        <extracomment>Language-model alert: the model answered with nothing</extracomment>
        <translation>Il modello non ha restituito alcun contenuto</translation>
    </message>
    <message id="Resumir">
        <source>Resumir</source>
        <extracomment>Language-model chip: summarizes the shown message</extracomment>
        <translation>Riassumi</translation>
    </message>
    <message id="Categoría">
        <source>Categoría</source>
        <extracomment>Language-model chip: detects the message&apos;s category</extracomment>
        <translation>Categoria</translation>
    </message>
    <message id="Tono">
        <source>Tono</source>
        <extracomment>Language-model chip: analyzes the message&apos;s tone</extracomment>
        <translation>Tono</translation>
    </message>
    <message id="Respuestas">
        <source>Respuestas</source>
        <extracomment>Language-model chip: suggests replies to the message</extracomment>
        <translation>Risposte</translation>
    </message>
    <message id="Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.">
        <source>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</source>
        <extracomment>Description of the summaries feature</extracomment>
        <translation>Riassume automaticamente i messaggi lunghi per coglierne subito il contenuto principale.</translation>
    </message>
    <message id="Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.">
        <source>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</source>
        <extracomment>Description of the reply suggestions feature</extracomment>
        <translation>Ricevi suggerimenti di risposta in base al contenuto del messaggio.</translation>
    </message>
    <message id="Detección de categorías">
        <source>Detección de categorías</source>
        <extracomment>Feature name in the language-model settings</extracomment>
        <translation>Rilevamento delle categorie</translation>
    </message>
    <message id="Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.">
        <source>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</source>
        <extracomment>Description of the category detection feature</extracomment>
        <translation>Classifica automaticamente i tuoi messaggi in categorie come Lavoro, Personale, Fatture e così via.</translation>
    </message>
    <message id="Detecta el tono emocional de los mensajes (positivo, neutral, negativo).">
        <source>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</source>
        <extracomment>Description of the sentiment analysis feature</extracomment>
        <translation>Rileva il tono emotivo dei messaggi (positivo, neutro, negativo).</translation>
    </message>
    <message id="Apple Silicon (M1 o posterior)">
        <source>Apple Silicon (M1 o posterior)</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Chip Apple silicon (M1 o successivo)</translation>
    </message>
    <message id="iOS 26 o macOS 26">
        <source>iOS 26 o macOS 26</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>iOS 26 o macOS 26</translation>
    </message>
    <message id="Apple Intelligence habilitado en Ajustes">
        <source>Apple Intelligence habilitado en Ajustes</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Intelligence attivato nelle Impostazioni</translation>
    </message>
    <message id="icloud_phase_waiting_files">
        <source>Waiting for files still arriving from other devices (%@)…</source>
        <extracomment>Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)</extracomment>
        <translation>In attesa di file ancora in arrivo da altri dispositivi (%@)…</translation>
    </message>
    <message id="importing_resume_title">
        <source>Finishing an Interrupted Import…</source>
        <extracomment>Title while an import that the application could not finish before it ended is finished</extracomment>
        <translation>Completamento di un’importazione interrotta…</translation>
    </message>
    <message id="library_import_unfinished">
        <source>%@ (import not finished)</source>
        <extracomment>A library&apos;s row in the sidebar while its import, cut short, is not finished</extracomment>
        <translation>%@ (importazione non completata)</translation>
    </message>
    <message id="detail_body_unreadable">
        <source>The message&apos;s text could not be read: %@</source>
        <extracomment>Message detail, in place of the text: the message&apos;s text could not be read from the store; the reason</extracomment>
        <translation>Impossibile leggere il testo del messaggio: %@</translation>
    </message>
    <message id="No se pudo leer el mensaje “%@” (%@): %@">
        <source>No se pudo leer el mensaje “%@” (%@): %@</source>
        <extracomment>Export error: a message&apos;s text or attachment could not be read from the store; its subject, its message id and the reason</extracomment>
        <translation>Impossibile leggere il messaggio “%@” (%@): %@</translation>
    </message>
    <message id="sync_folder_not_configured">
        <source>No sync folder is configured, so this device does not sync its data with other devices.</source>
        <extracomment>Sync status while no sync folder is set up (after &quot;iCloud sync error:&quot;)</extracomment>
        <translation>Nessuna cartella di sincronizzazione è configurata, quindi questo dispositivo non sincronizza i suoi dati con altri dispositivi.</translation>
    </message>
    <message id="llm_not_configured">
        <source>No local language model is configured.</source>
        <extracomment>Why the language-model features are off: no model server is set up</extracomment>
        <translation>Nessun modello linguistico locale è configurato.</translation>
    </message>
    <message id="llm_address_invalid">
        <source>The language model address “%@” is not a valid http or https address.</source>
        <extracomment>Why the language-model features are off; the configured address</extracomment>
        <translation>L’indirizzo del modello linguistico “%@” non è un indirizzo http o https valido.</translation>
    </message>
    <message id="llm_address_not_local">
        <source>The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote.</source>
        <extracomment>Why the language-model features are off; the configured address (the setting&apos;s name stays as it is)</extracomment>
        <translation>L’indirizzo del modello linguistico %@ non si trova su questo computer. Consenti altri host con l’impostazione languageModelAllowRemote.</translation>
    </message>
    <message id="llm_server_unreachable">
        <source>The local language model server at %@ cannot be reached: %@</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the network&apos;s reason</extracomment>
        <translation>Il server locale del modello linguistico all’indirizzo %@ non è raggiungibile: %@</translation>
    </message>
    <message id="llm_server_http_status">
        <source>The local language model server at %@ answered with HTTP status %@.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and an HTTP status number</extracomment>
        <translation>Il server locale del modello linguistico all’indirizzo %@ ha risposto con lo stato HTTP %@.</translation>
    </message>
    <message id="llm_model_not_offered">
        <source>The local language model server at %@ does not offer the model “%@”.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the configured model name</extracomment>
        <translation>Il server locale del modello linguistico all’indirizzo %@ non offre il modello “%@”.</translation>
    </message>
    <message id="llm_request_unreachable">
        <source>The local language model server cannot be reached: %@</source>
        <extracomment>A language-model request failed; the network&apos;s reason</extracomment>
        <translation>Il server locale del modello linguistico non è raggiungibile: %@</translation>
    </message>
    <message id="llm_request_http_status">
        <source>The local language model server answered with HTTP status %@.</source>
        <extracomment>A language-model request failed; an HTTP status number (the server&apos;s own words may follow)</extracomment>
        <translation>Il server locale del modello linguistico ha risposto con lo stato HTTP %@.</translation>
    </message>
    <message id="llm_answer_without_text">
        <source>The local language model server sent an answer without text.</source>
        <extracomment>A language-model request failed: the answer had no text</extracomment>
        <translation>Il server locale del modello linguistico ha inviato una risposta senza testo.</translation>
    </message>
    <message id="llm_answer_too_large">
        <source>The local language model’s answer is larger than %@ MB; it was not read further.</source>
        <extracomment>A language-model request failed: the answer passed the size limit; the limit in megabytes</extracomment>
        <translation>La risposta del modello linguistico locale supera i %@ MB; il resto non è stato letto.</translation>
    </message>
    <message id="llm_answer_timed_out">
        <source>The local language model took longer than %@ seconds to answer; the request was stopped.</source>
        <extracomment>A language-model request failed: no answer within the time allowed; the limit in seconds</extracomment>
        <translation>Il modello linguistico locale ha impiegato più di %@ secondi per rispondere; la richiesta è stata interrotta.</translation>
    </message>
    <message id="llm_answer_invalid">
        <source>The local language model server sent an answer that is not valid JSON.</source>
        <extracomment>A language-model request failed: the answer could not be read</extracomment>
        <translation>Il server locale del modello linguistico ha inviato una risposta che non è un JSON valido.</translation>
    </message>
    <message id="library_file_not_removed">
        <source>The file of the library “%@” could not be removed: %@</source>
        <extracomment>Delete error: the library&apos;s stored copy of its archive stays; the system&apos;s reason</extracomment>
        <translation>Impossibile rimuovere il file della libreria “%@”: %@</translation>
    </message>
    <message id="import_cut_short_file_missing">
        <source>The import of “%@” was cut short and could not be finished: its file “%@” is no longer there.</source>
        <extracomment>Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file&apos;s path)</extracomment>
        <translation>L’importazione di “%@” è stata interrotta e non è stato possibile completarla: il file “%@” non esiste più.</translation>
    </message>
    <message id="archive_not_read">
        <source>The archive could not be read: %@</source>
        <extracomment>Import error: the picked archive could not be opened (the system&apos;s reason)</extracomment>
        <translation>Impossibile leggere l’archivio: %@</translation>
    </message>
    <message id="reason_no_space">
        <source>there is no space left on the device</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be written: …&quot;)</extracomment>
        <translation>non c’è più spazio sul dispositivo</translation>
    </message>
    <message id="reason_permission_denied">
        <source>permission was denied</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be removed: …&quot;)</extracomment>
        <translation>permesso negato</translation>
    </message>
    <message id="reason_not_found">
        <source>it does not exist</source>
        <extracomment>Why a file operation failed: the file or folder is not there (the end of a sentence)</extracomment>
        <translation>non esiste</translation>
    </message>
    <message id="reason_read_only">
        <source>the device is read-only</source>
        <extracomment>Why a file operation failed: the disk can only be read (the end of a sentence)</extracomment>
        <translation>il dispositivo è di sola lettura</translation>
    </message>
    <message id="reason_busy">
        <source>it is in use</source>
        <extracomment>Why a file operation failed: another program holds the file or device (the end of a sentence)</extracomment>
        <translation>è in uso</translation>
    </message>
    <message id="reason_other">
        <source>system error %@</source>
        <extracomment>Why a file operation failed, for a reason without words of its own (%@: the system&apos;s name of the error, such as EIO)</extracomment>
        <translation>errore di sistema %@</translation>
    </message>
    <message id="file_not_copied">
        <source>The file “%@” could not be copied: %@</source>
        <extracomment>Import error: the picked archive could not be copied into the library folder (the file&apos;s name, then the system&apos;s reason)</extracomment>
        <translation>Impossibile copiare il file “%@”: %@</translation>
    </message>
    <message id="file_not_copied_not_regular">
        <source>The file “%@” could not be copied: it is not a regular file.</source>
        <extracomment>Import error: the picked path is a folder, a device or a pipe (the file&apos;s name)</extracomment>
        <translation>Impossibile copiare il file “%@”: non è un file normale.</translation>
    </message>
    <message id="list_file_not_read">
        <source>The list file “%@” could not be read: %@</source>
        <extracomment>Error: one of the application&apos;s own list files (of the libraries, of unfinished work) could not be read (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile leggere il file di elenco “%@”: %@</translation>
    </message>
    <message id="list_file_not_written">
        <source>The list file “%@” could not be written: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be saved (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile scrivere il file di elenco “%@”: %@</translation>
    </message>
    <message id="list_file_not_removed">
        <source>The list file “%@” could not be removed: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be removed (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile rimuovere il file di elenco “%@”: %@</translation>
    </message>
    <message id="list_file_damaged">
        <source>The list file “%@” is damaged.</source>
        <extracomment>Error: one of the application&apos;s own list files holds what it cannot hold (its path)</extracomment>
        <translation>Il file di elenco “%@” è danneggiato.</translation>
    </message>
    <message id="folder_not_created">
        <source>The folder “%@” could not be created: %@</source>
        <extracomment>Error: a folder of the application&apos;s data could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile creare la cartella “%@”: %@</translation>
    </message>
    <message id="library_no_stored_file">
        <source>The library “%@” has no stored file.</source>
        <extracomment>Error: a library&apos;s entry does not name a file in the library folder (the library&apos;s name)</extracomment>
        <translation>La libreria “%@” non ha alcun file salvato.</translation>
    </message>
    <message id="file_not_local">
        <source>The file “%@” is not a local file.</source>
        <extracomment>Import error: the picked address is not a file on this computer (the address)</extracomment>
        <translation>Il file “%@” non è un file locale.</translation>
    </message>
    <message id="data_folder_unavailable">
        <source>The application&apos;s data folder is not available.</source>
        <extracomment>Error: the desktop names no folder for the application&apos;s data</extracomment>
        <translation>La cartella dei dati dell’applicazione non è disponibile.</translation>
    </message>
    <message id="store_not_created">
        <source>The store “%@” cannot be created: %@</source>
        <extracomment>Error: the file that holds the stored messages could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile creare l’archivio “%@”: %@</translation>
    </message>
    <message id="sync_folder_not_absolute">
        <source>The sync folder “%@” is not an absolute path.</source>
        <extracomment>Sync failure: the configured sync folder (its path)</extracomment>
        <translation>La cartella di sincronizzazione “%@” non è un percorso assoluto.</translation>
    </message>
    <message id="sync_folder_missing">
        <source>The sync folder “%@” is missing.</source>
        <extracomment>Sync failure: the configured sync folder is not there (its path)</extracomment>
        <translation>La cartella di sincronizzazione “%@” non c’è.</translation>
    </message>
    <message id="sync_folder_not_a_folder">
        <source>The sync folder “%@” is not a folder.</source>
        <extracomment>Sync failure: the configured sync folder is a file (its path)</extracomment>
        <translation>La cartella di sincronizzazione “%@” non è una cartella.</translation>
    </message>
    <message id="sync_folder_unreadable">
        <source>The sync folder “%@” cannot be read.</source>
        <extracomment>Sync failure: this device may not read the configured sync folder (its path)</extracomment>
        <translation>Impossibile leggere la cartella di sincronizzazione “%@”.</translation>
    </message>
    <message id="sync_folder_unwritable">
        <source>The sync folder “%@” cannot be written.</source>
        <extracomment>Sync failure: this device may not write in the configured sync folder (its path)</extracomment>
        <translation>Impossibile scrivere nella cartella di sincronizzazione “%@”.</translation>
    </message>
    <message id="sync_own_folder_not_made">
        <source>The folder “%@” cannot be made.</source>
        <extracomment>Sync failure: this device&apos;s folder inside the sync folder could not be created (its path)</extracomment>
        <translation>Impossibile creare la cartella “%@”.</translation>
    </message>
    <message id="sync_file_unwritable">
        <source>The file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a file of this device in the sync folder could not be written (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile scrivere il file “%@”: %@</translation>
    </message>
    <message id="sync_send_stopped">
        <source>The send was stopped.</source>
        <extracomment>Sync failure: sending this device&apos;s changes was cut short because the application is quitting</extracomment>
        <translation>L’invio è stato interrotto.</translation>
    </message>
    <message id="sync_change_file_unreadable">
        <source>The change file “%@” cannot be read: %@</source>
        <extracomment>Sync failure: a change file of another device stayed unreadable (its path, then why)</extracomment>
        <translation>Impossibile leggere il file delle modifiche “%@”: %@</translation>
    </message>
    <message id="sync_change_files_refused">
        <source>%1$@ change files cannot be read. The first, “%2$@”: %3$@</source>
        <extracomment>Sync failure: how many change files of other devices stayed unreadable, the first one&apos;s path and why</extracomment>
        <translation>Impossibile leggere %1$@ file delle modifiche. Il primo, “%2$@”: %3$@</translation>
    </message>
    <message id="sync_change_file_unwritable">
        <source>The change file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a change file of this device could not be written in the sync folder (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile scrivere il file delle modifiche “%@”: %@</translation>
    </message>
    <message id="sync_refused_too_large">
        <source>it is too large</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>è troppo grande</translation>
    </message>
    <message id="sync_refused_system">
        <source>%@</source>
        <extracomment>Why a change file of another device was not read: the system&apos;s reason alone (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>%@</translation>
    </message>
    <message id="sync_refused_misplaced">
        <source>it does not belong where it lies</source>
        <extracomment>Why a change file of another device was not read: its content names another device or number than its place</extracomment>
        <translation>non appartiene al posto in cui si trova</translation>
    </message>
    <message id="sync_refused_damaged">
        <source>it is incomplete or damaged</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>è incompleto o danneggiato</translation>
    </message>
    <message id="sync_refused_newer">
        <source>it was made by a newer version of Tavrin</source>
        <extracomment>Why a change file of another device was not read: update the application on this device</extracomment>
        <translation>è stato creato da una versione più recente di Tavrin</translation>
    </message>
    <message id="sync_bookkeeping_rebuilt">
        <source>The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost.</source>
        <extracomment>Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)</extracomment>
        <translation>Il registro di sincronizzazione era danneggiato. È stato messo da parte come “%@” e ricreato; non si è perso nulla.</translation>
    </message>
    <message id="sync_refused_not_regular">
        <source>it is not a regular file</source>
        <extracomment>Why a file in the sync folder was not read: it is a link, a device or a pipe (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message id="sync_bookkeeping_unusable">
        <source>The sync bookkeeping “%@” cannot be made: %@</source>
        <extracomment>Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system&apos;s reason)</extracomment>
        <translation>Impossibile creare il registro di sincronizzazione “%@”: %@</translation>
    </message>
    <message id="store_not_a_store">
        <source>The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is.</source>
        <extracomment>Error at start: the file where the messages are kept is not one of the application&apos;s stores (its path)</extracomment>
        <translation>Il file “%@” non è un archivio di Tavrin: contiene altri dati o è danneggiato, e viene lasciato com’è.</translation>
    </message>
    <message id="store_lost">
        <source>The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies.</source>
        <extracomment>Alert: the file that holds the messages went away while the application ran (its path)</extracomment>
        <translation>Il file dell’archivio “%@” è stato rimosso o sostituito mentre Tavrin era in esecuzione, quindi non vi si può più salvare né leggere nulla. Esci da Tavrin e riavvialo: le librerie verranno rilette dalle loro copie conservate.</translation>
    </message>
    <message id="attachment_file_fallback">
        <source>attachment</source>
        <extracomment>File name offered when saving an attachment whose own name is empty or unusable</extracomment>
        <translation>allegato</translation>
    </message>
    <message id="importing_reread_title">
        <source>Reading Libraries Again from Their Kept Copies…</source>
        <extracomment>Title while every library is read again from the application&apos;s own copy of its archive, because the file that held the messages was lost</extracomment>
        <translation>Rilettura delle librerie dalle copie conservate…</translation>
    </message>
    <message id="load_error_title">
        <source>Libraries Could Not Be Loaded</source>
        <extracomment>Title of the alert or status card when the libraries or messages could not be read at start</extracomment>
        <translation>Impossibile caricare le librerie</translation>
    </message>
    <message id="store_error_title">
        <source>Message Store Unavailable</source>
        <extracomment>Title of the alert or status card when the file that holds the messages is gone or unusable</extracomment>
        <translation>Archivio dei messaggi non disponibile</translation>
    </message>
    <message id="delete_error_title">
        <source>Delete Failed</source>
        <extracomment>Title of the alert or status card when a library could not be deleted</extracomment>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message id="rename_error_title">
        <source>Rename Failed</source>
        <extracomment>Title of the alert when a library could not be renamed</extracomment>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message id="sync_error_title">
        <source>Sync Error</source>
        <extracomment>Title of the alert when sync with other devices failed</extracomment>
        <translation>Errore di sincronizzazione</translation>
    </message>
    <message id="import_kept_copy_missing">
        <source>The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept.</source>
        <extracomment>Status card and alert: an import cut short cannot be finished because the application&apos;s own copy of the archive is gone (library name, then the copy&apos;s path)</extracomment>
        <translation>L’importazione di “%@” non può essere completata: la sua copia conservata “%@” manca dalla cartella delle librerie. I messaggi già salvati vengono mantenuti.</translation>
    </message>
    <message id="rename_cut_short_failed">
        <source>The rename of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The rename of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a rename that an earlier run began could not be finished (the library&apos;s new name, then the reason)</extracomment>
        <translation>Non è stato possibile completare la rinomina della libreria “%@” (%@). Verrà ritentata al prossimo avvio.</translation>
    </message>
    <message id="delete_cut_short_failed">
        <source>The delete of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The delete of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a delete that an earlier run began could not be finished (the library&apos;s name, then the reason)</extracomment>
        <translation>Non è stato possibile completare l’eliminazione della libreria “%@” (%@). Verrà ritentata al prossimo avvio.</translation>
    </message>
    <message id="library_changes_unreadable_toast" numerus="yes">
        <source>%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are.</source>
        <extracomment>Toast at start: the list of unfinished library changes holds entries this version cannot read</extracomment>
        <translation>
            <numerusform>%Ln modifica di libreria non completata, annotata da una versione più recente di Tavrin, viene conservata così com’è.</numerusform>
            <numerusform>%Ln modifiche di libreria non completate, annotate da una versione più recente di Tavrin, vengono conservate così come sono.</numerusform>
        </translation>
    </message>
    <message id="file_type_mbox">
        <source>MBOX file</source>
        <extracomment>Type of a file in the file dialogs&apos; list: a mail archive in MBOX format</extracomment>
        <translation>File MBOX</translation>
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
        <translation>Documento di testo semplice</translation>
    </message>
    <message id="library_unnamed">
        <source>(Unnamed library)</source>
        <extracomment>Shown for a library whose name is empty or only spaces</extracomment>
        <translation>(Libreria senza nome)</translation>
    </message>
    <message id="attachment_unnamed">
        <source>(Unnamed attachment)</source>
        <extracomment>Shown for an attachment whose file name is empty or only spaces</extracomment>
        <translation>(Allegato senza nome)</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <extracomment>Type of a folder in the file dialogs&apos; list</extracomment>
        <translation>Cartella</translation>
    </message>
</context>
</TS>
