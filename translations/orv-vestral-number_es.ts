<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Banners</name>
    <message>
        <source>The most popular online discussion board. The best numerology resource. Visit %1 Now</source>
        <extracomment>Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines. %1 is the forum&apos;s host name.</extracomment>
        <translation>El foro de debate en línea más popular. El mejor recurso de numerología. Visita %1 ahora</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Abre la página principal en tu navegador web</translation>
    </message>
    <message>
        <source>Co-brand this software</source>
        <translation>Añade tu marca a este programa</translation>
    </message>
    <message>
        <source>Opens the co-branding offer page in your web browser</source>
        <translation>Abre en tu navegador web la página de la oferta de marca compartida</translation>
    </message>
    <message>
        <source>Home business opportunity</source>
        <translation>Oportunidad de negocio desde casa</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Abre en tu navegador web la página de la oferta de programa con tu propia marca</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines). &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. &quot;Help&quot; is the Help menu.</extracomment>
        <translation>Añade la marca de tu web a este programa: fideliza a tus visitantes y atrae más tráfico. Pon aquí el nombre &amp;&amp; el enlace de tu web. Detalles en «Ayuda». Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web. Haz clic aquí para más detalles.</translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>%1 (usage: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</source>
        <extracomment>%1 is the problem, %2 the program&apos;s name</extracomment>
        <translation>%1 (uso: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>the date &apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>la fecha «%1» no tiene el formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the year %1 lies outside %2 to %3</source>
        <translation>el año %1 está fuera del intervalo de %2 a %3</translation>
    </message>
    <message>
        <source>Finds the Vestral Number of a first name and a birth day.
Without options it opens the program&apos;s window.</source>
        <translation>Calcula el Número Vestral de un nombre y una fecha de nacimiento.
Sin opciones, abre la ventana del programa.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>With --reading, prints only the number.</source>
        <translation>Con --reading, muestra solo el número.</translation>
    </message>
    <message>
        <source>The first name, as typed into the window.</source>
        <translation>El nombre, tal como se escribe en la ventana.</translation>
    </message>
    <message>
        <source>The birth date as YYYY-MM-DD, in the years %1 to %2.</source>
        <translation>La fecha de nacimiento en formato YYYY-MM-DD, entre los años %1 y %2.</translation>
    </message>
    <message>
        <source>--reading needs a first name and a date</source>
        <translation>--reading necesita un nombre y una fecha</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--number goes with --reading</source>
        <translation>--number solo se puede usar con --reading</translation>
    </message>
    <message>
        <source>a graphical session is needed to show the window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>se necesita una sesión gráfica para mostrar la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the reason the system gives, such as a full disk</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>First line of --help; %1 is the program&apos;s name. OPTION stays as it is.</extracomment>
        <translation>Uso: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>  or:  %1 [--number] --reading FIRSTNAME YYYY-MM-DD</source>
        <extracomment>Second line of --help, aligned under the first; %1 is the program&apos;s name. The option names and FIRSTNAME YYYY-MM-DD stay as they are.</extracomment>
        <translation>  o: %1 [--number] --reading FIRSTNAME YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Prints the Vestral Number and its reading instead of opening the window.</source>
        <extracomment>Description of --reading in --help, up to about 150 characters; wrapped at the terminal&apos;s 80 columns</extracomment>
        <translation>Muestra el Número Vestral y su interpretación en lugar de abrir la ventana.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, such as -style NAME,
-platform NAME, -reverse and -session ID.</source>
        <extracomment>In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are</extracomment>
        <translation>La ventana también acepta las opciones estándar de Qt, como -style NAME,
-platform NAME, -reverse y -session ID.</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <extracomment>Closing lines of --help; %1 is a web address</extracomment>
        <translation>Notificación de errores: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Orv Vestral Number home page: &lt;%1&gt;</source>
        <extracomment>Closing line of --help; %1 is the program&apos;s web address</extracomment>
        <translation>Página principal de Orv Vestral Number: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.</source>
        <extracomment>--version, the licence line; the address stays as it is</extracomment>
        <translation>Licencia: MIT &lt;https://opensource.org/licenses/MIT&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <extracomment>--version, the line after the licence</extracomment>
        <translation>Esto es software libre: se puede modificar y redistribuir.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>--version, the last line</extracomment>
        <translation>NO HAY GARANTÍA, en la medida en que lo permita la ley.</translation>
    </message>
    <message>
        <source>cannot show the window: the graphical session (%1) cannot be opened</source>
        <extracomment>The one line when the window cannot start; %1 names the variables or options that name the session, such as &quot;DISPLAY=:0&quot;. Lower case, no final full stop, as the other messages of the command line</extracomment>
        <translation>no se puede mostrar la ventana: no se puede abrir la sesión gráfica (%1)</translation>
    </message>
    <message>
        <source>unexpected value in &apos;%1&apos;</source>
        <extracomment>%1 is an option of the program&apos;s as typed with a value after &apos;=&apos;, such as --reading=JOHN</extracomment>
        <translation>valor inesperado en «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed, dashes included</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>KeptReading</name>
    <message>
        <source>Vestral Number of %1</source>
        <extracomment>the title of a saved or printed reading; %1 is the person&apos;s full name</extracomment>
        <translation>Número Vestral de %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>the file name suggested for a reading when the name gives none</extracomment>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Reading As</source>
        <extracomment>the caption of the save dialog</extracomment>
        <translation>Guardar interpretación como</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason the system gave</extracomment>
        <translation>No se ha podido guardar la interpretación como «%1».<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Reading</source>
        <extracomment>the caption of the print dialog</extracomment>
        <translation>Imprimir interpretación</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the file printed into</extracomment>
        <translation>No se ha podido imprimir la interpretación en «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <extracomment>%1 is the file</extracomment>
        <translation>«%1» ya existe.<byte value="xd"/>
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Made with %1 %2 on %3</source>
        <extracomment>the footer of a printed or saved reading; %1 is the program&apos;s name, %2 its version, %3 the day the page was made in the long date format. One line at the foot of the page.</extracomment>
        <translation>Creado con %1 %2 el %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>the page number in the footer of a reading that takes more than one page; %1 the page, %2 all</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason the system gave</extracomment>
        <translation>No se ha podido imprimir la interpretación en «%1».<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>the caption of the print preview window</extracomment>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works.</source>
        <extracomment>Introduction of the result text, between the number and the reading. &quot;the lays a map&quot; is a slip for &quot;lays out a map&quot;: translate what it means.</extracomment>
        <translation>El Número Vestral revela tu forma particular de pensar. Este número describe tu capacidad lógica y traza un mapa del funcionamiento de tu mente.</translation>
    </message>
    <message>
        <source>You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view things from a different point of view that doesn&apos;t match that of others. You think to the point and don&apos;t accommodate for a contingency plan. You do not like others pointing out your mistakes. You fight till the end and do not give up.</source>
        <extracomment>Reading of the Vestral Number 1, shown in the result window.</extracomment>
        <translation>No copias ideas: tu forma de pensar es innovadora. No prestas oído a las ideas ajenas. Ves las cosas desde un punto de vista propio, que no coincide con el de los demás. Vas directo al grano y no te preocupas por tener un plan alternativo. No te gusta que los demás te señalen tus errores. Luchas hasta el final y nunca te rindes.</translation>
    </message>
    <message>
        <source>You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer to interact with others, thinking and creating together before coming to a final decision. You may be a dreamer but have strong intuitive powers. Others may easily influence you.</source>
        <extracomment>Reading of the Vestral Number 2, shown in the result window.</extracomment>
        <translation>Piensas con mucho cuidado y buscas para cada problema la solución que mejor convenga a todos. Prefieres relacionarte con los demás, pensar y crear en común antes de tomar una decisión final. Puede que tengas una naturaleza soñadora, pero tu poder intuitivo es muy fuerte. Los demás pueden influirte con facilidad.</translation>
    </message>
    <message>
        <source>You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition than think logically. You are very emotional and take things to heart very easily. You come with the best solutions but your mind is generally full of ten different ideas at the same time.</source>
        <extracomment>Reading of the Vestral Number 3, shown in the result window.</extracomment>
        <translation>Tienes una naturaleza creativa. Se dice que tu pensamiento es profundo. Confías más en tu intuición que en la lógica. Eres una persona muy emotiva y te tomas las cosas a pecho con mucha facilidad. Das con las mejores soluciones, pero tu mente suele estar llena de diez ideas distintas a la vez.</translation>
    </message>
    <message>
        <source>Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, the tried and true. You have an organized and orderly way of thinking and very practical. You are good at planning and organizing. But sometimes may be a bit too rigid.</source>
        <extracomment>Reading of the Vestral Number 4, shown in the result window.</extracomment>
        <translation>Por tu mente vagan ideas muy diversas, pero tu forma de pensar es metódica. Te quedas con lo que funciona, con lo probado y seguro. Tu manera de pensar es organizada, ordenada y muy práctica. Se te da bien planificar y organizar. Pero a veces puedes pecar de un exceso de rigidez.</translation>
    </message>
    <message>
        <source>You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas and ready to take risks needed to implement your thoughts. You are able to adapt your way of thinking according to the situation, changing with the times and circumstances. You have a very quick and able mind.</source>
        <extracomment>Reading of the Vestral Number 5, shown in the result window.</extracomment>
        <translation>Tu forma de pensar es espontánea y poco convencional. Tu cabeza siempre está llena de ideas nuevas e innovadoras, y no temes asumir los riesgos necesarios para llevarlas a la práctica. Sabes adaptar tu manera de pensar a cada situación y cambiar con los tiempos y las circunstancias. Tienes una mente muy rápida y capaz.</translation>
    </message>
    <message>
        <source>You often lose concentration, focusing solely on details and what needs to be done. You do not look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do not give much thought to the secondary parts and just concentrate on the primary parts of any problem.</source>
        <extracomment>Reading of the Vestral Number 6, shown in the result window.</extracomment>
        <translation>A menudo pierdes la concentración y te centras solo en los detalles y en lo que hay que hacer. No contemplas el panorama general. Tu forma de pensar es sensible y emotiva. Eres una persona práctica, pero no prestas mucha atención a los aspectos secundarios y te concentras solo en lo esencial de cada problema.</translation>
    </message>
    <message>
        <source>You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to understand and know the situation completely.  You are good at analyzing situations and finding the correct answers. You are a perfectionist. You have great grasping power and analytical approach that will take you towards success.</source>
        <extracomment>Reading of the Vestral Number 7, shown in the result window. The double blanks need not be kept.</extracomment>
        <translation>Tienes una forma de pensar profundamente analítica. Las respuestas vagas nunca te satisfacen: quieres comprender y conocer la situación por completo. Se te da bien analizar las situaciones y encontrar las respuestas correctas. Eres perfeccionista. Tu gran capacidad de comprensión y tu enfoque analítico te llevarán al éxito.</translation>
    </message>
    <message>
        <source>You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.</source>
        <extracomment>Reading of the Vestral Number 8, shown in the result window. &quot;impatient an irrational&quot; means &quot;impatient and irrational&quot;.</extracomment>
        <translation>Tienes una mente ágil que siempre busca el panorama general. Evitas los detalles irrelevantes y dejas que otros se ocupen de esos asuntos. Entiendes las cosas con rapidez y facilidad, y a menudo te frustras con quienes no ven lo que tú ves. A veces puedes ser impaciente e irracional, pero sabes cuidar muy bien de ti. Eres una persona visionaria y llena de ideas.</translation>
    </message>
    <message>
        <source>You want this world to be a place where equality and peace go hand in hand. You are full of compassion and understanding. You are more spiritual than rational. Your intuition is very strong. You have clear idea of the big picture and understand how everything fits in.</source>
        <extracomment>Reading of the Vestral Number 9, shown in the result window.</extracomment>
        <translation>Deseas que este mundo sea un lugar donde la igualdad y la paz vayan de la mano. Rebosas compasión y comprensión. Eres más espiritual que racional. Tu intuición es muy fuerte. Tienes una idea clara del panorama general y entiendes cómo encaja cada pieza.</translation>
    </message>
    <message>
        <source>You are creative, innovative and will shine in which field you wish get into. brightly. You can express yourself and share your thoughts with others, combining teamwork and excellent ideas. You may have no idea about your dynamic nature. You are spiritually inclined but may not realize it that easily.</source>
        <extracomment>Reading of the Vestral Number 11, shown in the result window. &quot;will shine in which field you wish get into. brightly.&quot; means &quot;will shine brightly in whichever field you choose&quot;.</extracomment>
        <translation>Tienes creatividad y espíritu innovador, y brillarás con luz propia en el campo que elijas. Sabes expresarte y compartir tus ideas con los demás, combinando el trabajo en equipo con ideas excelentes. Puede que ni sospeches lo dinámica que es tu naturaleza. Tienes una inclinación espiritual, aunque quizá no te resulte tan fácil darte cuenta.</translation>
    </message>
    <message>
        <source>You combine the methodology of the Number Four with the dreams of the Number Two. You are a dreamer and thinker. You can look at the big picture as well the details. You can not only dream big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get premonitions.</source>
        <extracomment>Reading of the Vestral Number 22, shown in the result window.</extracomment>
        <translation>Combinas el método del Número Cuatro con los sueños del Número Dos. Sueñas y reflexionas a la vez. Sabes ver tanto el panorama general como los detalles. No solo sueñas a lo grande, sino que también trabajas duro para asentar los cimientos de tus ideas. Tu intuición es muy aguda y puedes tener premoniciones.</translation>
    </message>
    <message>
        <source>Your Vestral Number is: %1</source>
        <extracomment>First line of the result window; %1 is the number (1 to 9, 11 or 22).</extracomment>
        <translation>Tu Número Vestral es: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya está en ejecución</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your Vestral Number you can understand how your mind works in different life&apos;s situations. This software thus helps you in understanding your whole personality, your level of intelligence and your ability to think logically.</source>
        <extracomment>The about box&apos;s description; word-wrapped in a box of about 385 x 77 pixels (five lines). Keep the product name &quot;Orv Vestral Number&quot; as it is.</extracomment>
        <translation>El programa Orv Vestral Number te ayuda a conocer mejor tu propia actitud mental. Al estudiar tu Número Vestral, puedes entender cómo funciona tu mente en las distintas situaciones de la vida. Así, este programa te ayuda a comprender tu personalidad en conjunto, tu nivel de inteligencia y tu capacidad de pensar con lógica.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web. </translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the about box; about 10 characters.
----------
Spoken name of the OK button.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Cierra el cuadro Acerca de</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.</extracomment>
        <translation>Haz clic para saber más.</translation>
    </message>
    <message>
        <source>Fully branded software: more details</source>
        <translation>Programa con tu propia marca: más detalles</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Abre en tu navegador web la página de la oferta de programa con tu propia marca</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Link in the about box; %1 is the forum&apos;s host name. At most about 270 pixels wide, one line.</extracomment>
        <translation>Haz clic para visitar %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Abre la página principal en tu navegador web</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Part of the Refer A Friend form</source>
        <translation>Parte del formulario «Recomienda a un amigo»</translation>
    </message>
    <message>
        <source>Programs like this one can be created and maintained only with your support. The best way to support us is to visit %1 regularly and take part in its discussions and other activities.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Programas como este solo pueden crearse y mantenerse con tu apoyo. La mejor forma de apoyarnos es visitar %1 con regularidad y participar en sus debates y demás actividades.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. We cannot support and maintain these programs without your regular visits.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Visita %1 con regularidad y apóyalo participando en sus debates y actividades. Sin tus visitas habituales no podemos mantener estos programas ni darles soporte.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on numerology. Please help us develop and maintain this program by visiting it regularly.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 es un foro de debate gratuito en línea sobre numerología. Ayúdanos a desarrollar y mantener este programa visitando el foro con regularidad.</translation>
    </message>
    <message>
        <source>%1 needs your help. Visiting it regularly and taking part in its discussions and activities helps us maintain it and develop more programs like this one.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 necesita tu ayuda. Visitarlo con regularidad y participar en sus debates y actividades nos ayuda a mantenerlo y a desarrollar más programas como este.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>Large button on the exit screen; %1 is the forum&apos;s host name. One line of about 479 pixels in 14 pt.</extracomment>
        <translation>¡Visita %1 ahora!</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the forum&apos;s home page in your web browser</source>
        <translation>Abre la página principal del foro en tu navegador web</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Caption of the referral form&apos;s frame; bold, one line of about 470 pixels.</extracomment>
        <translation>Recomienda a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button of the referral form; &amp; marks the access key. One bold line of about 225 pixels.</extracomment>
        <translation>Recomienda a un amigo &amp;ya</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <extracomment>Spoken name of the Refer A Friend Now button.</extracomment>
        <translation>Recomienda a un amigo ya</translation>
    </message>
    <message>
        <source>Opens the referral page in your web browser with the details you entered</source>
        <translation>Abre en tu navegador web la página de recomendación con los datos que has introducido</translation>
    </message>
    <message>
        <source>A message to your friend</source>
        <translation>Un mensaje para tu amigo</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <extracomment>Caption of the right-hand frame; bold, one line of about 235 pixels.</extracomment>
        <translation>Descarga más programas</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will also like our other programs: astrology, psychic, tarot, numerology and occult software, made with the same care as this one.

Download them today and share them with your friends.</source>
        <extracomment>Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. 

 starts a paragraph.</extracomment>
        <translation>Si te ha gustado este programa, también te gustarán nuestros otros programas de astrología, videncia, tarot, numerología y ciencias ocultas, creados con el mismo cariño que este.

Descárgalos hoy y compártelos con tus amigos.</translation>
    </message>
    <message>
        <source>See Our Complete Catalogue</source>
        <extracomment>Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.</extracomment>
        <translation>Ver nuestro catálogo completo</translation>
    </message>
    <message>
        <source>See our complete catalogue</source>
        <translation>Ver nuestro catálogo completo</translation>
    </message>
    <message>
        <source>Opens the catalogue of our programs in your web browser</source>
        <translation>Abre el catálogo de nuestros programas en tu navegador web</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo electrónico no puede contener espacios</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Introduce direcciones de correo electrónico distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Introduce una dirección de correo electrónico válida</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <extracomment>Caption of the frame around the whole entry; bold, on one line of about 40 characters.</extracomment>
        <translation>Completa los siguientes datos:</translation>
    </message>
    <message>
        <source>First Name</source>
        <extracomment>Label above the first-name box; about 25 characters.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <extracomment>Label above the middle-name box; about 25 characters.</extracomment>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <extracomment>Label above the last-name box; about 25 characters.</extracomment>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Letters you type are written in capitals</source>
        <extracomment>Spoken by a screen reader for each name box.</extracomment>
        <translation>Las letras que escribes aparecen en mayúsculas</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Caption of the frame around the birth-date lists and Next; bold, about 40 characters.</extracomment>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Month of your birth date</source>
        <translation>Mes de tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Day of the month of your birth date</source>
        <translation>Día del mes de tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Year of your birth date</source>
        <translation>Año de tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button and File menu item that show the result; &amp; marks the access key. Button about 20 characters.</extracomment>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the Next button.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Check the entry and show your Vestral Number</source>
        <translation>Comprueba los datos y muestra tu Número Vestral</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button and File menu item that close the window; &amp; marks the access key.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the program&apos;s main window</source>
        <translation>Cierra la ventana principal del programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>Menu bar command that opens the donation page; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>Greyed menu bar command; &amp; marks the access key, unique in the menu bar. The menu bar is 427 pixels wide: all four titles together must fit on one line.</extracomment>
        <translation>Ganar dinero en &amp;línea</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Introduce tus apellidos</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Selecciona el día de tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Selecciona tu mes de nacimiento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Selecciona tu año de nacimiento</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Refusal of a February day the year lacks.</extracomment>
        <translation>¡Selecciona un día o un mes válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Refusal of day 31 in a month of 30 days. The English blank before &quot;!&quot; is a slip of the original: translate as the other refusal of a wrong date.</extracomment>
        <translation>¡Selecciona un día o un mes válidos!</translation>
    </message>
</context>
<context>
    <name>frmVestralNo</name>
    <message>
        <source>Your Vestral Number</source>
        <extracomment>Spoken name of the result text box.</extracomment>
        <translation>Tu Número Vestral</translation>
    </message>
    <message>
        <source>Your Vestral Number and what it tells about your mind</source>
        <translation>Tu Número Vestral y lo que revela de tu mente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button that returns to the input window; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Spoken name of the Back button.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Return to the entry of names and birth date</source>
        <translation>Vuelve a la pantalla de nombres y fecha de nacimiento</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>Copiar i&amp;nterpretación</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>&amp;Guardar interpretación como...</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>&amp;Imprimir interpretación...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, Ctrl+P prints it; the reading&apos;s context menu offers the same</source>
        <translation>Ctrl+Mayús+C copia la interpretación, Ctrl+S la guarda como texto o PDF y Ctrl+P la imprime; el menú contextual de la interpretación ofrece lo mismo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <extracomment>Command of the reading&apos;s context menu, after Print Reading...; &amp; marks the access key.</extracomment>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the two lines. &quot;There maybe&quot; is a slip for &quot;There may be&quot;.</extracomment>
        <translation>Puede que haya una actualización disponible para este programa.<byte value="xd"/>¿Quieres comprobar si hay alguna actualización?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Text of the message to the friend until the sender writes one.</extracomment>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Introduce el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Introduce el correo electrónico de tu amigo</translation>
    </message>
</context>
</TS>
