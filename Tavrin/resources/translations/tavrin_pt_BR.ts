<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation>Sobre os arquivos MBOX</translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation>Ajuda do Tavrin</translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <extracomment>Error status title</extracomment>
        <translation>Erro de importação</translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation>Gerenciar bibliotecas</translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation>Pesquisa avançada</translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation>Filtros de pesquisa avançada</translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation>Exportar</translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation>Exportar as mensagens filtradas</translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation>Importar MBOX…</translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation>Limpar filtros</translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation>Há filtros avançados ativos. Clique para limpá-los.</translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation>A sincronização com o iCloud está ativa</translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation>Disponíveis no iCloud</translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation>Bibliotecas disponíveis no iCloud que ainda não foram adicionadas a este dispositivo</translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation>Configurações</translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation>Configurar o aplicativo</translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Caixas de correio</translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation>Mensagens</translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation>Detalhes</translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation>Nenhuma mensagem selecionada</translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
        <translation>Fechar</translation>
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
        <translation>Pessoal</translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation>Promoções</translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation>Social</translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation>Atualizações</translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation>Fóruns</translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation>Caixa de entrada</translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation>Enviados</translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation>Rascunhos</translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation>Importante</translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation>Com estrela</translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation>Programados</translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation>Arquivados</translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation>Spam</translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation>Lixeira</translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation>(Sem assunto)</translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation>unknown@unknown.invalid</translation>
    </message>
    <message id="Búsqueda Avanzada">
        <source>Búsqueda Avanzada</source>
        <translation>Pesquisa avançada</translation>
    </message>
    <message id="Cancelar">
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Limpiar">
        <source>Limpiar</source>
        <translation>Limpar</translation>
    </message>
    <message id="Aplicar">
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message id="Búsqueda de Texto">
        <source>Búsqueda de Texto</source>
        <translation>Pesquisa de texto</translation>
    </message>
    <message id="Buscar en asunto">
        <source>Buscar en asunto</source>
        <translation>Pesquisar no assunto</translation>
    </message>
    <message id="Buscar en contenido">
        <source>Buscar en contenido</source>
        <translation>Pesquisar no conteúdo</translation>
    </message>
    <message id="Buscar en remitente">
        <source>Buscar en remitente</source>
        <translation>Pesquisar no remetente</translation>
    </message>
    <message id="Rango de Fechas">
        <source>Rango de Fechas</source>
        <translation>Período</translation>
    </message>
    <message id="Filtrar por rango de fechas">
        <source>Filtrar por rango de fechas</source>
        <translation>Filtrar por período</translation>
    </message>
    <message id="Desde">
        <source>Desde</source>
        <translation>De</translation>
    </message>
    <message id="Hasta">
        <source>Hasta</source>
        <translation>Até</translation>
    </message>
    <message id="Adjuntos">
        <source>Adjuntos</source>
        <translation>Anexos</translation>
    </message>
    <message id="Con adjuntos">
        <source>Con adjuntos</source>
        <translation>Com anexos</translation>
    </message>
    <message id="Cualquiera">
        <source>Cualquiera</source>
        <translation>Qualquer</translation>
    </message>
    <message id="Sin adjuntos">
        <source>Sin adjuntos</source>
        <translation>Sem anexos</translation>
    </message>
    <message id="Tipo de archivo (ej: pdf, jpg)">
        <source>Tipo de archivo (ej: pdf, jpg)</source>
        <translation>Tipo de arquivo (ex.: pdf, jpg)</translation>
    </message>
    <message id="Opciones Adicionales">
        <source>Opciones Adicionales</source>
        <translation>Opções adicionais</translation>
    </message>
    <message id="Solo mensajes en conversaciones">
        <source>Solo mensajes en conversaciones</source>
        <translation>Somente mensagens em conversas</translation>
    </message>
    <message id="Solo mensajes HTML">
        <source>Solo mensajes HTML</source>
        <translation>Somente mensagens HTML</translation>
    </message>
    <message id="Tamaño del mensaje">
        <source>Tamaño del mensaje</source>
        <translation>Tamanho da mensagem</translation>
    </message>
    <message id="Pequeño (menos de 10 KB)">
        <source>Pequeño (&lt; 10 KB)</source>
        <translation>Pequeno (&lt; 10 KB)</translation>
    </message>
    <message id="Mediano (10-100 KB)">
        <source>Mediano (10-100 KB)</source>
        <translation>Médio (10-100 KB)</translation>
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
        <translation>Último mês</translation>
    </message>
    <message id="Último año">
        <source>Último año</source>
        <translation>Último ano</translation>
    </message>
    <message id="Error de Exportación">
        <source>Error de Exportación</source>
        <translation>Erro de exportação</translation>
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
        <translation>Exportar mensagens</translation>
    </message>
    <message id="Selecciona el formato">
        <source>Selecciona el formato</source>
        <translation>Selecione o formato</translation>
    </message>
    <message id="Formato de exportación">
        <source>Formato de exportación</source>
        <translation>Formato de exportação</translation>
    </message>
    <message id="No hay filtros activos">
        <source>No hay filtros activos</source>
        <translation>Nenhum filtro ativo</translation>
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
        <translation>Texto simples, fácil de ler em qualquer editor</translation>
    </message>
    <message id="Página web con formato visual, incluye estilos y estructura HTML">
        <source>Página web con formato visual, incluye estilos y estructura HTML</source>
        <translation>Página da web com formatação visual, inclui estilos e estrutura HTML</translation>
    </message>
    <message id="Formato estructurado para procesamiento programático o análisis de datos">
        <source>Formato estructurado para procesamiento programático o análisis de datos</source>
        <translation>Formato estruturado para processamento automatizado ou análise de dados</translation>
    </message>
    <message id="Tabla compatible con Excel y hojas de cálculo, solo metadatos">
        <source>Tabla compatible con Excel y hojas de cálculo, solo metadatos</source>
        <translation>Tabela compatível com o Excel e outras planilhas, somente metadados</translation>
    </message>
    <message id="Formato estándar de correo, compatible con otros clientes de email">
        <source>Formato estándar de correo, compatible con otros clientes de email</source>
        <translation>Formato de e-mail padrão, compatível com outros clientes de e-mail</translation>
    </message>
    <message id="%lld mensajes seleccionados" numerus="yes">
        <source>%Ln mensajes seleccionados</source>
        <translation>
            <numerusform>%Ln mensagem selecionada</numerusform>
            <numerusform>%Ln mensagens selecionadas</numerusform>
        </translation>
    </message>
    <message id="Tamaño aproximado: %@">
        <source>Tamaño aproximado: %@</source>
        <translation>Tamanho aproximado: %@</translation>
    </message>
    <message id="General">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="language_section_header">
        <source>Idioma</source>
        <extracomment>Language section header</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="language_restart_footer">
        <source>El cambio de idioma se aplicará al reiniciar la aplicación.</source>
        <extracomment>Language restart footer</extracomment>
        <translation>A alteração de idioma será aplicada quando o aplicativo for reiniciado.</translation>
    </message>
    <message id="Preferencias">
        <source>Preferencias</source>
        <translation>Preferências</translation>
    </message>
    <message id="Habilitar indexación de búsqueda">
        <source>Habilitar indexación de búsqueda</source>
        <translation>Ativar indexação para pesquisa</translation>
    </message>
    <message id="Permite búsqueda de texto completo en mensajes">
        <source>Permite búsqueda de texto completo en mensajes</source>
        <translation>Permite pesquisar o texto completo das mensagens</translation>
    </message>
    <message id="Abrir última biblioteca al iniciar">
        <source>Abrir última biblioteca al iniciar</source>
        <translation>Abrir a última biblioteca ao iniciar</translation>
    </message>
    <message id="Selecciona automáticamente la última biblioteca importada">
        <source>Selecciona automáticamente la última biblioteca importada</source>
        <translation>Seleciona automaticamente a última biblioteca importada</translation>
    </message>
    <message id="Confirmar antes de eliminar">
        <source>Confirmar antes de eliminar</source>
        <translation>Confirmar antes de excluir</translation>
    </message>
    <message id="Muestra una confirmación antes de eliminar bibliotecas">
        <source>Muestra una confirmación antes de eliminar bibliotecas</source>
        <translation>Pede confirmação antes de excluir bibliotecas</translation>
    </message>
    <message id="Mostrar vista previa de mensajes">
        <source>Mostrar vista previa de mensajes</source>
        <translation>Mostrar pré-visualização das mensagens</translation>
    </message>
    <message id="Muestra un fragmento del contenido en la lista de mensajes">
        <source>Muestra un fragmento del contenido en la lista de mensajes</source>
        <translation>Mostra um trecho do conteúdo na lista de mensagens</translation>
    </message>
    <message id="gravatar_section_header">
        <source>Avatares de remitentes</source>
        <extracomment>Gravatar section header</extracomment>
        <translation>Avatares dos remetentes</translation>
    </message>
    <message id="gravatar_toggle_title">
        <source>Cargar avatares desde Gravatar</source>
        <extracomment>Gravatar toggle title</extracomment>
        <translation>Carregar avatares do Gravatar</translation>
    </message>
    <message id="gravatar_toggle_help">
        <source>Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales.</source>
        <extracomment>Gravatar toggle help</extracomment>
        <translation>Mostra o avatar do Gravatar do remetente, quando houver. Caso contrário, é usado um avatar com as iniciais.</translation>
    </message>
    <message id="Importación">
        <source>Importación</source>
        <translation>Importação</translation>
    </message>
    <message id="Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.">
        <source>Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.</source>
        <translation>Arquivos MBOX muito grandes podem demorar bastante para serem processados. Ajuste este limite conforme a sua necessidade.</translation>
    </message>
    <message id="Límite de mensajes a procesar en una sola importación">
        <source>Límite de mensajes a procesar en una sola importación</source>
        <translation>Limite de mensagens processadas em uma única importação</translation>
    </message>
    <message id="Información">
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message id="Versión">
        <source>Versión</source>
        <translation>Versão</translation>
    </message>
    <message id="Build">
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message id="Acerca de archivos MBOX">
        <source>Acerca de archivos MBOX</source>
        <translation>Sobre os arquivos MBOX</translation>
    </message>
    <message id="language_restart_alert_title">
        <source>Reinicio requerido</source>
        <extracomment>Language restart alert title</extracomment>
        <translation>Reinicialização necessária</translation>
    </message>
    <message id="language_restart_alert_message">
        <source>Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma.</source>
        <extracomment>Language restart alert message</extracomment>
        <translation>Feche e abra o aplicativo novamente para aplicar o novo idioma.</translation>
    </message>
    <message id="language_label">
        <source>Idioma</source>
        <extracomment>Language picker label</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="language_help">
        <source>Selecciona el idioma de la interfaz</source>
        <extracomment>Language picker help</extracomment>
        <translation>Selecione o idioma da interface</translation>
    </message>
    <message id="Acerca de Spotlight">
        <source>Acerca de Spotlight</source>
        <translation>Sobre o Spotlight</translation>
    </message>
    <message id="Búsqueda universal">
        <source>Búsqueda universal</source>
        <translation>Pesquisa universal</translation>
    </message>
    <message id="Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).">
        <source>Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).</source>
        <translation>Pesquise suas mensagens de qualquer lugar do sistema com o Spotlight (⌘+Espaço no Mac).</translation>
    </message>
    <message id="Resultados enriquecidos">
        <source>Resultados enriquecidos</source>
        <translation>Resultados detalhados</translation>
    </message>
    <message id="Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.">
        <source>Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.</source>
        <translation>Os resultados mostram o remetente, o assunto, a data e um trecho do conteúdo da mensagem.</translation>
    </message>
    <message id="Acceso rápido">
        <source>Acceso rápido</source>
        <translation>Acesso rápido</translation>
    </message>
    <message id="Toca un resultado para abrir el mensaje directamente en la app.">
        <source>Toca un resultado para abrir el mensaje directamente en la app.</source>
        <translation>Selecione um resultado para abrir a mensagem diretamente no aplicativo.</translation>
    </message>
    <message id="Plataformas compatibles">
        <source>Plataformas compatibles</source>
        <translation>Plataformas compatíveis</translation>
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
        <translation>Manutenção</translation>
    </message>
    <message id="Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.">
        <source>Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.</source>
        <translation>Recrie o índice se perceber que algumas mensagens não aparecem nas pesquisas do Spotlight.</translation>
    </message>
    <message id="Reconstruir índice de Spotlight">
        <source>Reconstruir índice de Spotlight</source>
        <translation>Recriar índice do Spotlight</translation>
    </message>
    <message id="Limpiar índice de Spotlight">
        <source>Limpiar índice de Spotlight</source>
        <translation>Limpar índice do Spotlight</translation>
    </message>
    <message id="Indexando mensajes...">
        <source>Indexando mensajes...</source>
        <translation>Indexando mensagens…</translation>
    </message>
    <message id="Ajustes de Spotlight">
        <source>Ajustes de Spotlight</source>
        <translation>Configurações do Spotlight</translation>
    </message>
    <message id="Búsqueda del sistema">
        <source>Búsqueda del sistema</source>
        <translation>Pesquisa do sistema</translation>
    </message>
    <message id="Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.">
        <source>Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.</source>
        <translation>Permite pesquisar suas mensagens de e-mail diretamente no Spotlight no iOS, iPadOS e macOS.</translation>
    </message>
    <message id="Habilitar búsqueda en Spotlight">
        <source>Habilitar búsqueda en Spotlight</source>
        <translation>Ativar pesquisa no Spotlight</translation>
    </message>
    <message id="Indexación activa">
        <source>Indexación activa</source>
        <translation>Indexação ativa</translation>
    </message>
    <message id="Mensajes indexados">
        <source>Mensajes indexados</source>
        <translation>Mensagens indexadas</translation>
    </message>
    <message id="Opciones de indexación">
        <source>Opciones de indexación</source>
        <translation>Opções de indexação</translation>
    </message>
    <message id="Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.">
        <source>Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.</source>
        <translation>Indexar o corpo das mensagens e os anexos permite pesquisas mais completas, mas ocupa mais espaço.</translation>
    </message>
    <message id="Indexar cuerpo de mensajes">
        <source>Indexar cuerpo de mensajes</source>
        <translation>Indexar o corpo das mensagens</translation>
    </message>
    <message id="Indexar archivos adjuntos">
        <source>Indexar archivos adjuntos</source>
        <translation>Indexar anexos</translation>
    </message>
    <message id="Índice desactualizado">
        <source>Índice desactualizado</source>
        <translation>Índice desatualizado</translation>
    </message>
    <message id="Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.">
        <source>Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.</source>
        <translation>Você alterou as opções de indexação. Recrie o índice para que as alterações tenham efeito.</translation>
    </message>
    <message id="Reconstruir índice">
        <source>Reconstruir índice</source>
        <translation>Recriar índice</translation>
    </message>
    <message id="Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.">
        <source>Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.</source>
        <translation>Esta ação excluirá o índice atual e o recriará do zero. Isso pode levar vários minutos.</translation>
    </message>
    <message id="Reconstruir">
        <source>Reconstruir</source>
        <translation>Recriar</translation>
    </message>
    <message id="Error de indexación">
        <source>Error de indexación</source>
        <translation>Erro de indexação</translation>
    </message>
    <message id="Desconocida">
        <source>Desconocida</source>
        <translation>Desconhecida</translation>
    </message>
    <message id="gravatar_section_footer">
        <source>Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. Los resultados se cachean localmente.</source>
        <extracomment>Gravatar privacy footer</extracomment>
        <translation>Quando ativado, um hash SHA-256 do endereço de cada remetente é enviado para %@ para buscar o avatar. Os resultados ficam em cache no computador.</translation>
    </message>
    <message id="Máximo de mensajes por importación: %lld">
        <source>Máximo de mensajes por importación: %lld</source>
        <translation>Máximo de mensagens por importação: %lld</translation>
    </message>
    <message id="Última actualización: %@">
        <source>Última actualización: %@</source>
        <translation>Última atualização: %@</translation>
    </message>
    <message id="save_as_button">
        <source>Save As…</source>
        <extracomment>Save attachment action</extracomment>
        <translation>Salvar como…</translation>
    </message>
    <message id="body_picker_title">
        <source>Body</source>
        <extracomment>Body selector title</extracomment>
        <translation>Corpo</translation>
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
        <translation>Fundo do HTML</translation>
    </message>
    <message id="html_background_picker_help">
        <source>Change HTML reader background</source>
        <extracomment>Tooltip for HTML background selector</extracomment>
        <translation>Alterar o fundo do leitor de HTML</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="save_attachment_error_title">
        <source>Save Attachment Error</source>
        <extracomment>Save attachment alert title</extracomment>
        <translation>Erro ao salvar anexo</translation>
    </message>
    <message id="attachments_count_format" numerus="yes">
        <source>%Ln attachment(s)</source>
        <extracomment>Attachments count label</extracomment>
        <translation>
            <numerusform>%Ln anexo</numerusform>
            <numerusform>%Ln anexos</numerusform>
        </translation>
    </message>
    <message id="intelligence_tone_help_format">
        <source>Tone: %@</source>
        <extracomment>Sentiment tooltip</extracomment>
        <translation>Tom: %@</translation>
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
        <translation>Sem data</translation>
    </message>
    <message id="detail_date_format">
        <source>Date: %@</source>
        <extracomment>Date header format</extracomment>
        <translation>Data: %@</translation>
    </message>
    <message id="no_body_available">
        <source>No body available</source>
        <extracomment>Missing body placeholder</extracomment>
        <translation>Nenhum conteúdo disponível</translation>
    </message>
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation>Disponíveis no iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation>Nada de novo no iCloud</translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation>Todas as bibliotecas sincronizadas pelo iCloud já estão neste dispositivo.</translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation>Estas bibliotecas estão no iCloud, mas ainda não foram adicionadas a este dispositivo. Adicione-as para ver as mensagens delas aqui.</translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation>Adicionando…</translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation>Marcadores</translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation>Categorias</translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation>Configurações do iCloud</translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation>Status da sincronização</translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation>A sincronização com o iCloud mantém suas mensagens importadas disponíveis em todos os dispositivos Apple conectados com o mesmo Apple ID.</translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation>Sincronizar com o iCloud</translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation>Onde estão meus arquivos?</translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation>Não aparecem no iCloud Drive</translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation>Suas mensagens ficam no banco de dados privado do CloudKit, não no iCloud Drive nem no aplicativo Arquivos. Elas só podem ser acessadas pelo Tavrin, em dispositivos conectados com o mesmo Apple ID.</translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation>Sobre a sincronização com o iCloud</translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation>Banco de dados privado do CloudKit</translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation>Os dados são criptografados durante a transferência e no armazenamento. Somente o seu Apple ID pode acessá-los.</translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation>Automática</translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation>As alterações são sincronizadas em segundo plano sempre que o dispositivo estiver conectado.</translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation>Disponível offline</translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation>Seus dados também ficam armazenados no dispositivo, por isso continuam disponíveis offline. A sincronização é retomada assim que você se reconectar.</translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation>Reinicialização necessária</translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation>Saia do Tavrin e abra-o novamente para aplicar a alteração do iCloud.</translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation>Mensagens</translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation>Remetentes</translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation>Conversas</translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation>Anexos</translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation>Mais antiga</translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation>Mais recente</translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation>mensagem</translation>
    </message>
    <message id="message_plural" numerus="yes">
        <source>messages</source>
        <extracomment>Plural message count: the word after a count other than 1 (its forms follow the count)</extracomment>
        <translation>
            <numerusform>mensagem</numerusform>
            <numerusform>mensagens</numerusform>
        </translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation>A sincronização com o iCloud está ativada</translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation>Preparando o iCloud…</translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation>Baixando do iCloud…</translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation>Enviando para o iCloud…</translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation>A sincronização com o iCloud está em dia</translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation>Erro na sincronização com o iCloud: %@</translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation>Última sincronização: %@</translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation>Aguardando a conclusão da primeira sincronização…</translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation>Nenhuma mensagem foi encontrada no iCloud. Verifique se a sincronização com o iCloud está ativada aqui e no dispositivo que tem os dados e tente novamente mais tarde.</translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation>“%@” adicionada do iCloud</translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation>Não foi possível adicionar a biblioteca do iCloud</translation>
    </message>
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation>Boas-vindas ao Tavrin</translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation>Importe um arquivo MBOX para começar ou aguarde o iCloud trazer suas mensagens existentes para este dispositivo.</translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation>Restaurar do iCloud</translation>
    </message>
    <message id="welcome_discovered_libraries_button" numerus="yes">
        <source>%Ln library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation>
            <numerusform>%Ln biblioteca disponível no iCloud</numerusform>
            <numerusform>%Ln bibliotecas disponíveis no iCloud</numerusform>
        </translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation>Seus dados são sincronizados pelo banco de dados privado do CloudKit. Eles não aparecem no iCloud Drive, somente dentro do aplicativo, em dispositivos conectados com o mesmo Apple ID.</translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Preparar a importação</translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Copiar arquivos</translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Analisar mensagens e anexos</translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Salvar mensagens</translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Recriar índice de pesquisa</translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation>Indexar no Spotlight</translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Preparando os arquivos selecionados…</translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Copiando os arquivos MBOX para a biblioteca do aplicativo…</translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Lendo cabeçalhos, corpos, marcadores e anexos…</translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Salvando as mensagens importadas no dispositivo…</translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Atualizando o índice de pesquisa do aplicativo…</translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation>Atualizando o Spotlight, se estiver ativado…</translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Abrir banco de dados</translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Ler bibliotecas</translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Ler mensagens</translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation>Recriar índice de pesquisa</translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Abrindo o banco de dados local…</translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Carregando as bibliotecas importadas…</translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Carregando as mensagens armazenadas…</translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation>Restaurando o índice de pesquisa…</translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Preparar a exclusão</translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Remover arquivo da biblioteca</translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Remover mensagens armazenadas</translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation>Recriar índice de pesquisa</translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Preparando a exclusão…</translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Removendo o arquivo MBOX armazenado…</translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Removendo as mensagens importadas…</translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation>Recriando o índice de pesquisa…</translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation>Importando mensagens…</translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation>Carregando biblioteca…</translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation>Restaurando do iCloud…</translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation>Importação concluída</translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation>Restauração concluída</translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation>Indexação concluída</translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation>Excluindo biblioteca…</translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation>Biblioteca excluída</translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation>Arquivo atual: %@</translation>
    </message>
    <message id="progress_files_format" numerus="yes">
        <source>%d of %Ln file(s)</source>
        <extracomment>Processed files progress (%d: files done, %Ln: all files)</extracomment>
        <translation>
            <numerusform>%d de %Ln arquivo</numerusform>
            <numerusform>%d de %Ln arquivos</numerusform>
        </translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation>Aguardando o iCloud enviar suas mensagens existentes para este dispositivo. Na primeira vez, isso pode levar algum tempo.</translation>
    </message>
    <message id="restoring_icloud_message_progress" numerus="yes">
        <source>Waiting for iCloud to finish syncing your data… %Ln message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation>
            <numerusform>Aguardando o iCloud concluir a sincronização dos seus dados… %Ln mensagem recebida até agora.</numerusform>
            <numerusform>Aguardando o iCloud concluir a sincronização dos seus dados… %Ln mensagens recebidas até agora.</numerusform>
        </translation>
    </message>
    <message id="import_success_message" numerus="yes">
        <source>Imported %Ln message(s) from %@</source>
        <extracomment>Success message (%@: the library count, import_success_libraries)</extracomment>
        <translation>
            <numerusform>%Ln mensagem importada de %@</numerusform>
            <numerusform>%Ln mensagens importadas de %@</numerusform>
        </translation>
    </message>
    <message id="restore_success_message" numerus="yes">
        <source>Restored %Ln message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation>
            <numerusform>%Ln mensagem restaurada do iCloud.</numerusform>
            <numerusform>%Ln mensagens restauradas do iCloud.</numerusform>
        </translation>
    </message>
    <message id="indexed_message" numerus="yes">
        <source>%Ln message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation>
            <numerusform>%Ln mensagem foi indexada para a pesquisa do Spotlight</numerusform>
            <numerusform>%Ln mensagens foram indexadas para a pesquisa do Spotlight</numerusform>
        </translation>
    </message>
    <message id="delete_progress_message" numerus="yes">
        <source>%@
%Ln message(s) affected
%@</source>
        <extracomment>Delete progress message (library name, count, step)</extracomment>
        <translation>
            <numerusform>%@
%Ln mensagem afetada
%@</numerusform>
            <numerusform>%@
%Ln mensagens afetadas
%@</numerusform>
        </translation>
    </message>
    <message id="delete_success_message" numerus="yes">
        <source>Deleted &quot;%@&quot; and removed %Ln message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation>
            <numerusform>Biblioteca “%@” excluída e %Ln mensagem removida.</numerusform>
            <numerusform>Biblioteca “%@” excluída e %Ln mensagens removidas.</numerusform>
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
            <numerusform>%Ln mensagem</numerusform>
            <numerusform>%Ln mensagens</numerusform>
        </translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation>As mensagens já podem ser pesquisadas</translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation>As bibliotecas foram salvas</translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation>Índice de pesquisa atualizado</translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Disponível no Spotlight (Command-Espaço)</translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation>Pesquise por assunto, remetente ou conteúdo</translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Arquivo da biblioteca removido</translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation>Mensagens importadas removidas</translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation>Índice de pesquisa recriado</translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation>Arquivos MBOX (*.mbox)</translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation>Iniciando a importação…</translation>
    </message>
    <message id="import_not_mbox_toast">
        <source>Not an MBOX archive, read as a single message: %@</source>
        <extracomment>Toast after an import of picked files that are not MBOX archives (their names)</extracomment>
        <translation>Não é um arquivo MBOX, lido como uma única mensagem: %@</translation>
    </message>
    <message id="spotlight_indexed_toast" numerus="yes">
        <source>%Ln messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation>
            <numerusform>%Ln mensagem indexada no Spotlight</numerusform>
            <numerusform>%Ln mensagens indexadas no Spotlight</numerusform>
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
        <translation>Filtrar as mensagens desta biblioteca</translation>
    </message>
    <message id="rename_button">
        <source>Rename</source>
        <extracomment>Rename button</extracomment>
        <translation>Renomear</translation>
    </message>
    <message id="rename_library_help">
        <source>Rename library</source>
        <extracomment>Rename library help</extracomment>
        <translation>Renomear biblioteca</translation>
    </message>
    <message id="delete_button">
        <source>Delete</source>
        <extracomment>Delete button</extracomment>
        <translation>Excluir</translation>
    </message>
    <message id="delete_library_help">
        <source>Delete library</source>
        <extracomment>Delete library help</extracomment>
        <translation>Excluir biblioteca</translation>
    </message>
    <message id="library_cloud_origin">
        <source>Synced from iCloud (no local file)</source>
        <extracomment>Cloud-derived library origin caption</extracomment>
        <translation>Sincronizada do iCloud (sem arquivo local)</translation>
    </message>
    <message id="search_placeholder">
        <source>Search by subject or content</source>
        <extracomment>Search field placeholder</extracomment>
        <translation>Pesquisar por assunto ou conteúdo</translation>
    </message>
    <message id="no_messages_placeholder">
        <source>No messages</source>
        <extracomment>Empty list placeholder</extracomment>
        <translation>Nenhuma mensagem</translation>
    </message>
    <message id="no_libraries">
        <source>No libraries imported yet</source>
        <extracomment>No libraries placeholder</extracomment>
        <translation>Nenhuma biblioteca importada</translation>
    </message>
    <message id="delete_library_title">
        <source>Delete Library</source>
        <extracomment>Delete library alert title</extracomment>
        <translation>Excluir biblioteca</translation>
    </message>
    <message id="rename_library">
        <source>Rename Library</source>
        <extracomment>Rename library action</extracomment>
        <translation>Renomear biblioteca</translation>
    </message>
    <message id="library_name_placeholder">
        <source>Library name</source>
        <extracomment>Library name placeholder</extracomment>
        <translation>Nome da biblioteca</translation>
    </message>
    <message id="save_button">
        <source>Save</source>
        <extracomment>Save button</extracomment>
        <translation>Salvar</translation>
    </message>
    <message id="conversation_count_format">
        <source>%d in conversation</source>
        <extracomment>Conversation count label</extracomment>
        <translation>%d na conversa</translation>
    </message>
    <message id="delete_library_message">
        <source>Delete &quot;%@&quot; and remove its imported messages?</source>
        <extracomment>Delete library alert message</extracomment>
        <translation>Excluir “%@” e remover as mensagens importadas dela?</translation>
    </message>
    <message id="library_renamed_toast">
        <source>Library renamed to &quot;%@&quot;</source>
        <extracomment>Library renamed toast</extracomment>
        <translation>Biblioteca renomeada para “%@”</translation>
    </message>
    <message id="rename_error_toast">
        <source>Failed to rename library</source>
        <extracomment>Rename error toast</extracomment>
        <translation>Não foi possível renomear a biblioteca</translation>
    </message>
    <message id="delete_error_toast">
        <source>Failed to delete library</source>
        <extracomment>Delete error toast</extracomment>
        <translation>Não foi possível excluir a biblioteca</translation>
    </message>
    <message id="library_deleted_toast">
        <source>Library &quot;%@&quot; deleted</source>
        <extracomment>Library deleted toast</extracomment>
        <translation>Biblioteca “%@” excluída</translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation>Sincronizada do iCloud — sem arquivo .mbox local</translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation>Todas as bibliotecas</translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation>Bibliotecas</translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation>Caixas de correio</translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation>Categorias do Gmail</translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation>Categorias inteligentes</translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation>Categorizando %1 de %2…</translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation>Marcadores</translation>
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
        <translation>Erro da Apple Intelligence</translation>
    </message>
    <message id="Cerrar">
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message id="Resumen">
        <source>Resumen</source>
        <translation>Resumo</translation>
    </message>
    <message id="Regenerar resumen">
        <source>Regenerar resumen</source>
        <translation>Gerar resumo novamente</translation>
    </message>
    <message id="Respuestas sugeridas">
        <source>Respuestas sugeridas</source>
        <translation>Respostas sugeridas</translation>
    </message>
    <message id="Regenerar respuestas">
        <source>Regenerar respuestas</source>
        <translation>Gerar respostas novamente</translation>
    </message>
    <message id="Copiar al portapapeles">
        <source>Copiar al portapapeles</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message id="Funcionalidades disponibles">
        <source>Funcionalidades disponibles</source>
        <translation>Recursos disponíveis</translation>
    </message>
    <message id="Privacidad y seguridad">
        <source>Privacidad y seguridad</source>
        <translation>Privacidade e segurança</translation>
    </message>
    <message id="Procesamiento on-device">
        <source>Procesamiento on-device</source>
        <translation>Processamento no dispositivo</translation>
    </message>
    <message id="Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.">
        <source>Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.</source>
        <translation>Todo o processamento de IA é feito localmente no seu dispositivo. Suas mensagens nunca saem do seu Mac, iPad ou iPhone.</translation>
    </message>
    <message id="Sin conexión requerida">
        <source>Sin conexión requerida</source>
        <translation>Não requer conexão</translation>
    </message>
    <message id="Apple Intelligence funciona completamente offline. No necesitas conexión a internet.">
        <source>Apple Intelligence funciona completamente offline. No necesitas conexión a internet.</source>
        <translation>A Apple Intelligence funciona totalmente offline. Você não precisa de conexão com a internet.</translation>
    </message>
    <message id="Privacidad total">
        <source>Privacidad total</source>
        <translation>Privacidade total</translation>
    </message>
    <message id="Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.">
        <source>Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.</source>
        <translation>A Apple não tem acesso aos seus dados nem às solicitações que você faz ao modelo de linguagem.</translation>
    </message>
    <message id="Requisitos del sistema">
        <source>Requisitos del sistema</source>
        <translation>Requisitos do sistema</translation>
    </message>
    <message id="Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.">
        <source>Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.</source>
        <translation>Para usar a Apple Intelligence, seu dispositivo precisa atender a todos os requisitos acima.</translation>
    </message>
    <message id="Apple Intelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="Estado de Apple Intelligence">
        <source>Estado de Apple Intelligence</source>
        <translation>Status da Apple Intelligence</translation>
    </message>
    <message id="Verificando disponibilidad...">
        <source>Verificando disponibilidad...</source>
        <translation>Verificando a disponibilidade…</translation>
    </message>
    <message id="Abrir Ajustes del Sistema">
        <source>Abrir Ajustes del Sistema</source>
        <translation>Abrir os Ajustes do Sistema</translation>
    </message>
    <message id="Activación">
        <source>Activación</source>
        <translation>Ativação</translation>
    </message>
    <message id="Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.">
        <source>Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.</source>
        <translation>Ativa ou desativa todos os recursos da Apple Intelligence no aplicativo.</translation>
    </message>
    <message id="Habilitar Apple Intelligence">
        <source>Habilitar Apple Intelligence</source>
        <translation>Ativar a Apple Intelligence</translation>
    </message>
    <message id="Funciones">
        <source>Funciones</source>
        <translation>Recursos</translation>
    </message>
    <message id="Selecciona qué funciones de IA quieres utilizar en tus mensajes.">
        <source>Selecciona qué funciones de IA quieres utilizar en tus mensajes.</source>
        <translation>Selecione quais recursos de IA você quer usar nas suas mensagens.</translation>
    </message>
    <message id="Resúmenes inteligentes">
        <source>Resúmenes inteligentes</source>
        <translation>Resumos inteligentes</translation>
    </message>
    <message id="Sugerencias de respuesta">
        <source>Sugerencias de respuesta</source>
        <translation>Sugestões de resposta</translation>
    </message>
    <message id="Detección automática de categorías">
        <source>Detección automática de categorías</source>
        <translation>Detecção automática de categorias</translation>
    </message>
    <message id="Análisis de sentimiento">
        <source>Análisis de sentimiento</source>
        <translation>Análise de sentimento</translation>
    </message>
    <message id="Apple Intelligence disponible">
        <source>Apple Intelligence disponible</source>
        <translation>Apple Intelligence disponível</translation>
    </message>
    <message id="Todas las funciones están listas para usar">
        <source>Todas las funciones están listas para usar</source>
        <translation>Todos os recursos estão prontos para uso</translation>
    </message>
    <message id="Dispositivo no compatible">
        <source>Dispositivo no compatible</source>
        <translation>Dispositivo incompatível</translation>
    </message>
    <message id="Este dispositivo no soporta Apple Intelligence">
        <source>Este dispositivo no soporta Apple Intelligence</source>
        <translation>Este dispositivo não é compatível com a Apple Intelligence</translation>
    </message>
    <message id="Apple Intelligence desactivado">
        <source>Apple Intelligence desactivado</source>
        <translation>Apple Intelligence desativada</translation>
    </message>
    <message id="Actívalo en Ajustes del Sistema > Apple Intelligence">
        <source>Actívalo en Ajustes del Sistema &gt; Apple Intelligence</source>
        <translation>Ative-a em Ajustes do Sistema &gt; Apple Intelligence</translation>
    </message>
    <message id="Modelo descargándose">
        <source>Modelo descargándose</source>
        <translation>Baixando o modelo</translation>
    </message>
    <message id="Apple Intelligence se está descargando o preparando">
        <source>Apple Intelligence se está descargando o preparando</source>
        <translation>A Apple Intelligence está sendo baixada ou preparada</translation>
    </message>
    <message id="Sistema no compatible">
        <source>Sistema no compatible</source>
        <translation>Sistema incompatível</translation>
    </message>
    <message id="Apple Intelligence requiere iOS 26 o macOS 26">
        <source>Apple Intelligence requiere iOS 26 o macOS 26</source>
        <translation>A Apple Intelligence requer iOS 26 ou macOS 26</translation>
    </message>
    <message id="Razón: %@">
        <source>Razón: %@</source>
        <translation>Motivo: %@</translation>
    </message>
    <message id="No disponible">
        <source>No disponible</source>
        <translation>Indisponível</translation>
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
        <translation>Sincronização</translation>
    </message>
    <message id="Spotlight">
        <source>Spotlight</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Spotlight</translation>
    </message>
    <message id="Inteligencia">
        <source>Inteligencia</source>
        <extracomment>Settings tab label</extracomment>
        <translation>Inteligência</translation>
    </message>
    <message id="asunto contiene '%@'">
        <source>asunto contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the subject filter</extracomment>
        <translation>assunto contém &apos;%@&apos;</translation>
    </message>
    <message id="contenido contiene '%@'">
        <source>contenido contiene &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the content filter</extracomment>
        <translation>conteúdo contém &apos;%@&apos;</translation>
    </message>
    <message id="de '%@'">
        <source>de &apos;%@&apos;</source>
        <extracomment>Advanced-search summary fragment: the sender filter</extracomment>
        <translation>de &apos;%@&apos;</translation>
    </message>
    <message id="entre %@ y %@">
        <source>entre %@ y %@</source>
        <extracomment>Advanced-search summary fragment: the date range (start, end)</extracomment>
        <translation>entre %@ e %@</translation>
    </message>
    <message id="con adjuntos">
        <source>con adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>com anexos</translation>
    </message>
    <message id="sin adjuntos">
        <source>sin adjuntos</source>
        <extracomment>Advanced-search summary fragment</extracomment>
        <translation>sem anexos</translation>
    </message>
    <message id="Sin filtros">
        <source>Sin filtros</source>
        <extracomment>Advanced-search summary without criteria</extracomment>
        <translation>Sem filtros</translation>
    </message>
    <message id="remote_content_blocked">
        <source>Remote content in this message was blocked.</source>
        <extracomment>Bar over a message whose pictures and styles from the network were not loaded</extracomment>
        <translation>O conteúdo remoto desta mensagem foi bloqueado.</translation>
    </message>
    <message id="load_remote_content_button">
        <source>Load Remote Content</source>
        <extracomment>Button that loads the pictures and styles of the shown message from the network</extracomment>
        <translation>Carregar conteúdo remoto</translation>
    </message>
    <message id="Texto Plano (.txt)">
        <source>Texto Plano (.txt)</source>
        <extracomment>Export format in the format list: plain text, with its file extension</extracomment>
        <translation>Texto simples (.txt)</translation>
    </message>
    <message id="No hay mensajes para exportar">
        <source>No hay mensajes para exportar</source>
        <extracomment>Export error: the list to export is empty</extracomment>
        <translation>Não há mensagens para exportar</translation>
    </message>
    <message id="Error al codificar los datos">
        <source>Error al codificar los datos</source>
        <extracomment>Export error: the export file could not be made from the messages</extracomment>
        <translation>Não foi possível codificar os dados</translation>
    </message>
    <message id="mensajes_export">
        <source>mensajes_export</source>
        <extracomment>Suggested name of an export file, before its extension; a file name: no slashes or colons</extracomment>
        <translation>mensagens_exportadas</translation>
    </message>
    <message id="Error al guardar: %@">
        <source>Error al guardar: %@</source>
        <extracomment>Export error: the file could not be written; the system&apos;s reason</extracomment>
        <translation>Não foi possível salvar o arquivo: %@</translation>
    </message>
    <message id="Error al indexar mensajes: %@">
        <source>Error al indexar mensajes: %@</source>
        <extracomment>Spotlight indexing error alert message; the reason</extracomment>
        <translation>Não foi possível indexar as mensagens: %@</translation>
    </message>
    <message id="Profesional">
        <source>Profesional</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Profissional</translation>
    </message>
    <message id="Casual">
        <source>Casual</source>
        <extracomment>Tone of a suggested reply, on its card</extracomment>
        <translation>Informal</translation>
    </message>
    <message id="Breve">
        <source>Breve</source>
        <extracomment>Tone of a suggested reply, on its card: a short reply</extracomment>
        <translation>Breve</translation>
    </message>
    <message id="Error al generar respuesta: %@">
        <source>Error al generar respuesta: %@</source>
        <extracomment>Language-model alert: the model failed to answer; its reason</extracomment>
        <translation>Não foi possível gerar uma resposta: %@</translation>
    </message>
    <message id="Apple Intelligence no está disponible en este dispositivo">
        <source>Apple Intelligence no está disponible en este dispositivo</source>
        <extracomment>Language-model alert: the model cannot be used here</extracomment>
        <translation>A Apple Intelligence não está disponível neste dispositivo</translation>
    </message>
    <message id="El mensaje está vacío">
        <source>El mensaje está vacío</source>
        <extracomment>Language-model alert: the message has no text to work on</extracomment>
        <translation>A mensagem está vazia</translation>
    </message>
    <message id="El modelo no devolvió contenido">
        <source>El modelo no devolvió contenido</source>
        <extracomment>Language-model alert: the model answered with nothing</extracomment>
        <translation>O modelo não retornou nenhum conteúdo</translation>
    </message>
    <message id="Resumir">
        <source>Resumir</source>
        <extracomment>Language-model chip: summarizes the shown message</extracomment>
        <translation>Resumir</translation>
    </message>
    <message id="Categoría">
        <source>Categoría</source>
        <extracomment>Language-model chip: detects the message&apos;s category</extracomment>
        <translation>Categoria</translation>
    </message>
    <message id="Tono">
        <source>Tono</source>
        <extracomment>Language-model chip: analyzes the message&apos;s tone</extracomment>
        <translation>Tom</translation>
    </message>
    <message id="Respuestas">
        <source>Respuestas</source>
        <extracomment>Language-model chip: suggests replies to the message</extracomment>
        <translation>Respostas</translation>
    </message>
    <message id="Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.">
        <source>Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.</source>
        <extracomment>Description of the summaries feature</extracomment>
        <translation>Resume automaticamente mensagens longas para você captar rapidamente o conteúdo principal.</translation>
    </message>
    <message id="Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.">
        <source>Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.</source>
        <extracomment>Description of the reply suggestions feature</extracomment>
        <translation>Receba sugestões de resposta de acordo com o conteúdo da mensagem.</translation>
    </message>
    <message id="Detección de categorías">
        <source>Detección de categorías</source>
        <extracomment>Feature name in the language-model settings</extracomment>
        <translation>Detecção de categorias</translation>
    </message>
    <message id="Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.">
        <source>Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.</source>
        <extracomment>Description of the category detection feature</extracomment>
        <translation>Classifica automaticamente suas mensagens em categorias como Trabalho, Pessoal, Contas etc.</translation>
    </message>
    <message id="Detecta el tono emocional de los mensajes (positivo, neutral, negativo).">
        <source>Detecta el tono emocional de los mensajes (positivo, neutral, negativo).</source>
        <extracomment>Description of the sentiment analysis feature</extracomment>
        <translation>Detecta o tom emocional das mensagens (positivo, neutro, negativo).</translation>
    </message>
    <message id="Apple Silicon (M1 o posterior)">
        <source>Apple Silicon (M1 o posterior)</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Silicon (M1 ou posterior)</translation>
    </message>
    <message id="iOS 26 o macOS 26">
        <source>iOS 26 o macOS 26</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>iOS 26 ou macOS 26</translation>
    </message>
    <message id="Apple Intelligence habilitado en Ajustes">
        <source>Apple Intelligence habilitado en Ajustes</source>
        <extracomment>System requirement row in the language-model settings</extracomment>
        <translation>Apple Intelligence ativada nos Ajustes</translation>
    </message>
    <message id="icloud_phase_waiting_files">
        <source>Waiting for files still arriving from other devices (%@)…</source>
        <extracomment>Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)</extracomment>
        <translation>Aguardando arquivos que ainda estão chegando de outros dispositivos (%@)…</translation>
    </message>
    <message id="importing_resume_title">
        <source>Finishing an Interrupted Import…</source>
        <extracomment>Title while an import that the application could not finish before it ended is finished</extracomment>
        <translation>Concluindo uma importação interrompida…</translation>
    </message>
    <message id="library_import_unfinished">
        <source>%@ (import not finished)</source>
        <extracomment>A library&apos;s row in the sidebar while its import, cut short, is not finished</extracomment>
        <translation>%@ (importação não concluída)</translation>
    </message>
    <message id="detail_body_unreadable">
        <source>The message&apos;s text could not be read: %@</source>
        <extracomment>Message detail, in place of the text: the message&apos;s text could not be read from the store; the reason</extracomment>
        <translation>Não foi possível ler o texto da mensagem: %@</translation>
    </message>
    <message id="No se pudo leer el mensaje “%@” (%@): %@">
        <source>No se pudo leer el mensaje “%@” (%@): %@</source>
        <extracomment>Export error: a message&apos;s text or attachment could not be read from the store; its subject, its message id and the reason</extracomment>
        <translation>Não foi possível ler a mensagem “%@” (%@): %@</translation>
    </message>
    <message id="sync_folder_not_configured">
        <source>No sync folder is configured, so this device does not sync its data with other devices.</source>
        <extracomment>Sync status while no sync folder is set up (after &quot;iCloud sync error:&quot;)</extracomment>
        <translation>Nenhuma pasta de sincronização está configurada, então este dispositivo não sincroniza seus dados com outros dispositivos.</translation>
    </message>
    <message id="llm_not_configured">
        <source>No local language model is configured.</source>
        <extracomment>Why the language-model features are off: no model server is set up</extracomment>
        <translation>Nenhum modelo de linguagem local está configurado.</translation>
    </message>
    <message id="llm_address_invalid">
        <source>The language model address “%@” is not a valid http or https address.</source>
        <extracomment>Why the language-model features are off; the configured address</extracomment>
        <translation>O endereço do modelo de linguagem “%@” não é um endereço http ou https válido.</translation>
    </message>
    <message id="llm_address_not_local">
        <source>The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote.</source>
        <extracomment>Why the language-model features are off; the configured address (the setting&apos;s name stays as it is)</extracomment>
        <translation>O endereço do modelo de linguagem %@ não está neste computador. Permita outros hosts com o ajuste languageModelAllowRemote.</translation>
    </message>
    <message id="llm_server_unreachable">
        <source>The local language model server at %@ cannot be reached: %@</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the network&apos;s reason</extracomment>
        <translation>Não é possível acessar o servidor local do modelo de linguagem em %@: %@</translation>
    </message>
    <message id="llm_server_http_status">
        <source>The local language model server at %@ answered with HTTP status %@.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and an HTTP status number</extracomment>
        <translation>O servidor local do modelo de linguagem em %@ respondeu com o status HTTP %@.</translation>
    </message>
    <message id="llm_model_not_offered">
        <source>The local language model server at %@ does not offer the model “%@”.</source>
        <extracomment>Why the language-model features are off; the server&apos;s address and the configured model name</extracomment>
        <translation>O servidor local do modelo de linguagem em %@ não oferece o modelo “%@”.</translation>
    </message>
    <message id="llm_request_unreachable">
        <source>The local language model server cannot be reached: %@</source>
        <extracomment>A language-model request failed; the network&apos;s reason</extracomment>
        <translation>Não é possível acessar o servidor local do modelo de linguagem: %@</translation>
    </message>
    <message id="llm_request_http_status">
        <source>The local language model server answered with HTTP status %@.</source>
        <extracomment>A language-model request failed; an HTTP status number (the server&apos;s own words may follow)</extracomment>
        <translation>O servidor local do modelo de linguagem respondeu com o status HTTP %@.</translation>
    </message>
    <message id="llm_answer_without_text">
        <source>The local language model server sent an answer without text.</source>
        <extracomment>A language-model request failed: the answer had no text</extracomment>
        <translation>O servidor local do modelo de linguagem enviou uma resposta sem texto.</translation>
    </message>
    <message id="llm_answer_too_large">
        <source>The local language model’s answer is larger than %@ MB; it was not read further.</source>
        <extracomment>A language-model request failed: the answer passed the size limit; the limit in megabytes</extracomment>
        <translation>A resposta do modelo de linguagem local passa de %@ MB; o restante não foi lido.</translation>
    </message>
    <message id="llm_answer_timed_out">
        <source>The local language model took longer than %@ seconds to answer; the request was stopped.</source>
        <extracomment>A language-model request failed: no answer within the time allowed; the limit in seconds</extracomment>
        <translation>O modelo de linguagem local levou mais de %@ segundos para responder; a solicitação foi interrompida.</translation>
    </message>
    <message id="llm_answer_invalid">
        <source>The local language model server sent an answer that is not valid JSON.</source>
        <extracomment>A language-model request failed: the answer could not be read</extracomment>
        <translation>O servidor local do modelo de linguagem enviou uma resposta que não é um JSON válido.</translation>
    </message>
    <message id="library_file_not_removed">
        <source>The file of the library “%@” could not be removed: %@</source>
        <extracomment>Delete error: the library&apos;s stored copy of its archive stays; the system&apos;s reason</extracomment>
        <translation>Não foi possível remover o arquivo da biblioteca “%@”: %@</translation>
    </message>
    <message id="import_cut_short_file_missing">
        <source>The import of “%@” was cut short and could not be finished: its file “%@” is no longer there.</source>
        <extracomment>Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file&apos;s path)</extracomment>
        <translation>A importação de “%@” foi interrompida e não pôde ser concluída: o arquivo “%@” não existe mais.</translation>
    </message>
    <message id="archive_not_read">
        <source>The archive could not be read: %@</source>
        <extracomment>Import error: the picked archive could not be opened (the system&apos;s reason)</extracomment>
        <translation>Não foi possível ler o arquivo: %@</translation>
    </message>
    <message id="reason_no_space">
        <source>there is no space left on the device</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be written: …&quot;)</extracomment>
        <translation>não há mais espaço no dispositivo</translation>
    </message>
    <message id="reason_permission_denied">
        <source>permission was denied</source>
        <extracomment>Why a file operation failed (the end of a sentence such as &quot;The file … could not be removed: …&quot;)</extracomment>
        <translation>permissão negada</translation>
    </message>
    <message id="reason_not_found">
        <source>it does not exist</source>
        <extracomment>Why a file operation failed: the file or folder is not there (the end of a sentence)</extracomment>
        <translation>não existe</translation>
    </message>
    <message id="reason_read_only">
        <source>the device is read-only</source>
        <extracomment>Why a file operation failed: the disk can only be read (the end of a sentence)</extracomment>
        <translation>o dispositivo é somente leitura</translation>
    </message>
    <message id="reason_busy">
        <source>it is in use</source>
        <extracomment>Why a file operation failed: another program holds the file or device (the end of a sentence)</extracomment>
        <translation>está em uso</translation>
    </message>
    <message id="reason_other">
        <source>system error %@</source>
        <extracomment>Why a file operation failed, for a reason without words of its own (%@: the system&apos;s name of the error, such as EIO)</extracomment>
        <translation>erro do sistema %@</translation>
    </message>
    <message id="file_not_copied">
        <source>The file “%@” could not be copied: %@</source>
        <extracomment>Import error: the picked archive could not be copied into the library folder (the file&apos;s name, then the system&apos;s reason)</extracomment>
        <translation>Não foi possível copiar o arquivo “%@”: %@</translation>
    </message>
    <message id="file_not_copied_not_regular">
        <source>The file “%@” could not be copied: it is not a regular file.</source>
        <extracomment>Import error: the picked path is a folder, a device or a pipe (the file&apos;s name)</extracomment>
        <translation>Não foi possível copiar o arquivo “%@”: não é um arquivo comum.</translation>
    </message>
    <message id="list_file_not_read">
        <source>The list file “%@” could not be read: %@</source>
        <extracomment>Error: one of the application&apos;s own list files (of the libraries, of unfinished work) could not be read (its path, then the system&apos;s reason)</extracomment>
        <translation>Não foi possível ler o arquivo de lista “%@”: %@</translation>
    </message>
    <message id="list_file_not_written">
        <source>The list file “%@” could not be written: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be saved (its path, then the system&apos;s reason)</extracomment>
        <translation>Não foi possível gravar o arquivo de lista “%@”: %@</translation>
    </message>
    <message id="list_file_not_removed">
        <source>The list file “%@” could not be removed: %@</source>
        <extracomment>Error: one of the application&apos;s own list files could not be removed (its path, then the system&apos;s reason)</extracomment>
        <translation>Não foi possível remover o arquivo de lista “%@”: %@</translation>
    </message>
    <message id="list_file_damaged">
        <source>The list file “%@” is damaged.</source>
        <extracomment>Error: one of the application&apos;s own list files holds what it cannot hold (its path)</extracomment>
        <translation>O arquivo de lista “%@” está danificado.</translation>
    </message>
    <message id="folder_not_created">
        <source>The folder “%@” could not be created: %@</source>
        <extracomment>Error: a folder of the application&apos;s data could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Não foi possível criar a pasta “%@”: %@</translation>
    </message>
    <message id="library_no_stored_file">
        <source>The library “%@” has no stored file.</source>
        <extracomment>Error: a library&apos;s entry does not name a file in the library folder (the library&apos;s name)</extracomment>
        <translation>A biblioteca “%@” não tem arquivo armazenado.</translation>
    </message>
    <message id="file_not_local">
        <source>The file “%@” is not a local file.</source>
        <extracomment>Import error: the picked address is not a file on this computer (the address)</extracomment>
        <translation>O arquivo “%@” não é um arquivo local.</translation>
    </message>
    <message id="data_folder_unavailable">
        <source>The application&apos;s data folder is not available.</source>
        <extracomment>Error: the desktop names no folder for the application&apos;s data</extracomment>
        <translation>A pasta de dados do aplicativo não está disponível.</translation>
    </message>
    <message id="store_not_created">
        <source>The store “%@” cannot be created: %@</source>
        <extracomment>Error: the file that holds the stored messages could not be made (its path, then the system&apos;s reason)</extracomment>
        <translation>Não é possível criar o armazenamento “%@”: %@</translation>
    </message>
    <message id="sync_folder_not_absolute">
        <source>The sync folder “%@” is not an absolute path.</source>
        <extracomment>Sync failure: the configured sync folder (its path)</extracomment>
        <translation>A pasta de sincronização “%@” não é um caminho absoluto.</translation>
    </message>
    <message id="sync_folder_missing">
        <source>The sync folder “%@” is missing.</source>
        <extracomment>Sync failure: the configured sync folder is not there (its path)</extracomment>
        <translation>A pasta de sincronização “%@” não foi encontrada.</translation>
    </message>
    <message id="sync_folder_not_a_folder">
        <source>The sync folder “%@” is not a folder.</source>
        <extracomment>Sync failure: the configured sync folder is a file (its path)</extracomment>
        <translation>A pasta de sincronização “%@” não é uma pasta.</translation>
    </message>
    <message id="sync_folder_unreadable">
        <source>The sync folder “%@” cannot be read.</source>
        <extracomment>Sync failure: this device may not read the configured sync folder (its path)</extracomment>
        <translation>Não é possível ler a pasta de sincronização “%@”.</translation>
    </message>
    <message id="sync_folder_unwritable">
        <source>The sync folder “%@” cannot be written.</source>
        <extracomment>Sync failure: this device may not write in the configured sync folder (its path)</extracomment>
        <translation>Não é possível gravar na pasta de sincronização “%@”.</translation>
    </message>
    <message id="sync_own_folder_not_made">
        <source>The folder “%@” cannot be made.</source>
        <extracomment>Sync failure: this device&apos;s folder inside the sync folder could not be created (its path)</extracomment>
        <translation>Não é possível criar a pasta “%@”.</translation>
    </message>
    <message id="sync_file_unwritable">
        <source>The file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a file of this device in the sync folder could not be written (its path, then the system&apos;s reason)</extracomment>
        <translation>Não é possível gravar o arquivo “%@”: %@</translation>
    </message>
    <message id="sync_send_stopped">
        <source>The send was stopped.</source>
        <extracomment>Sync failure: sending this device&apos;s changes was cut short because the application is quitting</extracomment>
        <translation>O envio foi interrompido.</translation>
    </message>
    <message id="sync_change_file_unreadable">
        <source>The change file “%@” cannot be read: %@</source>
        <extracomment>Sync failure: a change file of another device stayed unreadable (its path, then why)</extracomment>
        <translation>Não é possível ler o arquivo de alterações “%@”: %@</translation>
    </message>
    <message id="sync_change_files_refused">
        <source>%1$@ change files cannot be read. The first, “%2$@”: %3$@</source>
        <extracomment>Sync failure: how many change files of other devices stayed unreadable, the first one&apos;s path and why</extracomment>
        <translation>Não é possível ler %1$@ arquivos de alterações. O primeiro, “%2$@”: %3$@</translation>
    </message>
    <message id="sync_change_file_unwritable">
        <source>The change file “%@” cannot be written: %@</source>
        <extracomment>Sync failure: a change file of this device could not be written in the sync folder (its path, then the system&apos;s reason)</extracomment>
        <translation>Não é possível gravar o arquivo de alterações “%@”: %@</translation>
    </message>
    <message id="sync_refused_too_large">
        <source>it is too large</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>é grande demais</translation>
    </message>
    <message id="sync_refused_system">
        <source>%@</source>
        <extracomment>Why a change file of another device was not read: the system&apos;s reason alone (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>%@</translation>
    </message>
    <message id="sync_refused_misplaced">
        <source>it does not belong where it lies</source>
        <extracomment>Why a change file of another device was not read: its content names another device or number than its place</extracomment>
        <translation>não pertence ao lugar onde está</translation>
    </message>
    <message id="sync_refused_damaged">
        <source>it is incomplete or damaged</source>
        <extracomment>Why a change file of another device was not read (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>está incompleto ou danificado</translation>
    </message>
    <message id="sync_refused_newer">
        <source>it was made by a newer version of Tavrin</source>
        <extracomment>Why a change file of another device was not read: update the application on this device</extracomment>
        <translation>foi criado por uma versão mais recente do Tavrin</translation>
    </message>
    <message id="sync_bookkeeping_rebuilt">
        <source>The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost.</source>
        <extracomment>Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)</extracomment>
        <translation>O registro de sincronização estava danificado. Ele foi separado como “%@” e criado de novo; nada foi perdido.</translation>
    </message>
    <message id="sync_refused_not_regular">
        <source>it is not a regular file</source>
        <extracomment>Why a file in the sync folder was not read: it is a link, a device or a pipe (after &quot;The change file … cannot be read:&quot;)</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message id="sync_bookkeeping_unusable">
        <source>The sync bookkeeping “%@” cannot be made: %@</source>
        <extracomment>Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system&apos;s reason)</extracomment>
        <translation>Não é possível criar o registro de sincronização “%@”: %@</translation>
    </message>
    <message id="store_not_a_store">
        <source>The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is.</source>
        <extracomment>Error at start: the file where the messages are kept is not one of the application&apos;s stores (its path)</extracomment>
        <translation>O arquivo “%@” não é um armazenamento do Tavrin: contém outros dados ou está danificado, e é deixado como está.</translation>
    </message>
    <message id="store_lost">
        <source>The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies.</source>
        <extracomment>Alert: the file that holds the messages went away while the application ran (its path)</extracomment>
        <translation>O arquivo de armazenamento “%@” foi removido ou substituído enquanto o Tavrin estava em execução, então nada mais pode ser salvo nele nem lido dele. Feche o Tavrin e abra-o de novo: as bibliotecas serão lidas novamente de suas cópias guardadas.</translation>
    </message>
    <message id="attachment_file_fallback">
        <source>attachment</source>
        <extracomment>File name offered when saving an attachment whose own name is empty or unusable</extracomment>
        <translation>anexo</translation>
    </message>
    <message id="importing_reread_title">
        <source>Reading Libraries Again from Their Kept Copies…</source>
        <extracomment>Title while every library is read again from the application&apos;s own copy of its archive, because the file that held the messages was lost</extracomment>
        <translation>Lendo novamente as bibliotecas de suas cópias guardadas…</translation>
    </message>
    <message id="load_error_title">
        <source>Libraries Could Not Be Loaded</source>
        <extracomment>Title of the alert or status card when the libraries or messages could not be read at start</extracomment>
        <translation>Não foi possível carregar as bibliotecas</translation>
    </message>
    <message id="store_error_title">
        <source>Message Store Unavailable</source>
        <extracomment>Title of the alert or status card when the file that holds the messages is gone or unusable</extracomment>
        <translation>Armazenamento de mensagens indisponível</translation>
    </message>
    <message id="delete_error_title">
        <source>Delete Failed</source>
        <extracomment>Title of the alert or status card when a library could not be deleted</extracomment>
        <translation>Falha ao excluir</translation>
    </message>
    <message id="rename_error_title">
        <source>Rename Failed</source>
        <extracomment>Title of the alert when a library could not be renamed</extracomment>
        <translation>Falha ao renomear</translation>
    </message>
    <message id="sync_error_title">
        <source>Sync Error</source>
        <extracomment>Title of the alert when sync with other devices failed</extracomment>
        <translation>Erro de sincronização</translation>
    </message>
    <message id="import_kept_copy_missing">
        <source>The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept.</source>
        <extracomment>Status card and alert: an import cut short cannot be finished because the application&apos;s own copy of the archive is gone (library name, then the copy&apos;s path)</extracomment>
        <translation>A importação de “%@” não pode ser concluída: a cópia guardada “%@” não está na pasta de bibliotecas. As mensagens já salvas são mantidas.</translation>
    </message>
    <message id="rename_cut_short_failed">
        <source>The rename of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The rename of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a rename that an earlier run began could not be finished (the library&apos;s new name, then the reason)</extracomment>
        <translation>Não foi possível concluir a renomeação da biblioteca “%@” (%@). Ela será tentada novamente na próxima inicialização.</translation>
    </message>
    <message id="delete_cut_short_failed">
        <source>The delete of the library “%@” could not be finished (%@). It will be tried again at the next start.</source>
        <oldsource>The delete of the library “%@” could not be finished: %@ It will be tried again at the next start.</oldsource>
        <extracomment>Alert after a start: a delete that an earlier run began could not be finished (the library&apos;s name, then the reason)</extracomment>
        <translation>Não foi possível concluir a exclusão da biblioteca “%@” (%@). Ela será tentada novamente na próxima inicialização.</translation>
    </message>
    <message id="library_changes_unreadable_toast" numerus="yes">
        <source>%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are.</source>
        <extracomment>Toast at start: the list of unfinished library changes holds entries this version cannot read</extracomment>
        <translation>
            <numerusform>%Ln alteração de biblioteca não concluída, anotada por uma versão mais recente do Tavrin, é mantida como está.</numerusform>
            <numerusform>%Ln alterações de biblioteca não concluídas, anotadas por uma versão mais recente do Tavrin, são mantidas como estão.</numerusform>
        </translation>
    </message>
    <message id="file_type_mbox">
        <source>MBOX file</source>
        <extracomment>Type of a file in the file dialogs&apos; list: a mail archive in MBOX format</extracomment>
        <translation>Arquivo MBOX</translation>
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
        <translation>Documento de texto simples</translation>
    </message>
    <message id="library_unnamed">
        <source>(Unnamed library)</source>
        <extracomment>Shown for a library whose name is empty or only spaces</extracomment>
        <translation>(Biblioteca sem nome)</translation>
    </message>
    <message id="attachment_unnamed">
        <source>(Unnamed attachment)</source>
        <extracomment>Shown for an attachment whose file name is empty or only spaces</extracomment>
        <translation>(Anexo sem nome)</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <extracomment>Type of a folder in the file dialogs&apos; list</extracomment>
        <translation>Pasta</translation>
    </message>
</context>
</TS>
