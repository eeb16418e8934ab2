<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Banners</name>
    <message>
        <source>The most popular online discussion board. The best numerology resource. Visit %1 Now</source>
        <extracomment>Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines. %1 is the forum&apos;s host name.</extracomment>
        <translation>Das beliebteste Online-Forum. Die beste Adresse für Numerologie. Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Öffnet die Startseite in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Co-brand this software</source>
        <translation>Co-Branding für diese Software</translation>
    </message>
    <message>
        <source>Opens the co-branding offer page in your web browser</source>
        <translation>Öffnet die Seite mit dem Co-Branding-Angebot in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Home business opportunity</source>
        <translation>Geschäftsidee für zu Hause</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Öffnet die Seite mit dem Angebot für die Software unter Ihrer eigenen Marke in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines). &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. &quot;Help&quot; is the Help menu.</extracomment>
        <translation>Co-Branding für Ihre Website: mehr Stammbesucher und mehr Zugriffe. Hier stehen dann Name &amp;&amp; Link Ihrer Website. Details unter „Hilfe“. Klicken Sie hier, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).</extracomment>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr Internet-Geschäft und verdienen Sie online Geld – mit dieser Software ganz unter der Marke Ihrer Website. Mehr erfahren Sie hier.</translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>%1 (usage: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</source>
        <extracomment>%1 is the problem, %2 the program&apos;s name</extracomment>
        <translation>%1 (Aufruf: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>the date &apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>die Angabe „%1“ ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the year %1 lies outside %2 to %3</source>
        <translation>das Jahr %1 liegt außerhalb des Bereichs %2 bis %3</translation>
    </message>
    <message>
        <source>Finds the Vestral Number of a first name and a birth day.
Without options it opens the program&apos;s window.</source>
        <translation>Ermittelt die Vestral-Zahl aus einem Vornamen und dem Tag der Geburt.
Ohne Optionen wird das Programmfenster geöffnet.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>With --reading, prints only the number.</source>
        <translation>Gibt zusammen mit --reading nur die Zahl aus.</translation>
    </message>
    <message>
        <source>The first name, as typed into the window.</source>
        <translation>Der Vorname, so wie er im Fenster eingegeben wird.</translation>
    </message>
    <message>
        <source>The birth date as YYYY-MM-DD, in the years %1 to %2.</source>
        <translation>Das Geburtsdatum als YYYY-MM-DD, aus den Jahren %1 bis %2.</translation>
    </message>
    <message>
        <source>--reading needs a first name and a date</source>
        <translation>--reading benötigt einen Vornamen und ein Datum</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--number goes with --reading</source>
        <translation>--number ist nur zusammen mit --reading möglich</translation>
    </message>
    <message>
        <source>a graphical session is needed to show the window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>zum Anzeigen des Fensters wird eine grafische Sitzung benötigt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the reason the system gives, such as a full disk</extracomment>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>First line of --help; %1 is the program&apos;s name. OPTION stays as it is.</extracomment>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>  or:  %1 [--number] --reading FIRSTNAME YYYY-MM-DD</source>
        <extracomment>Second line of --help, aligned under the first; %1 is the program&apos;s name. The option names and FIRSTNAME YYYY-MM-DD stay as they are.</extracomment>
        <translation>  oder: %1 [--number] --reading FIRSTNAME YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Prints the Vestral Number and its reading instead of opening the window.</source>
        <extracomment>Description of --reading in --help, up to about 150 characters; wrapped at the terminal&apos;s 80 columns</extracomment>
        <translation>Gibt die Vestral-Zahl und ihre Deutung aus, statt das Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, such as -style NAME,
-platform NAME, -reverse and -session ID.</source>
        <extracomment>In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are</extracomment>
        <translation>Das Fenster nimmt auch die Standardoptionen von Qt an, etwa -style NAME,
-platform NAME, -reverse und -session ID.</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <extracomment>Closing lines of --help; %1 is a web address</extracomment>
        <translation>Fehlerberichte an: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Orv Vestral Number home page: &lt;%1&gt;</source>
        <extracomment>Closing line of --help; %1 is the program&apos;s web address</extracomment>
        <translation>Startseite von Orv Vestral Number: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.</source>
        <extracomment>--version, the licence line; the address stays as it is</extracomment>
        <translation>Lizenz: MIT &lt;https://opensource.org/licenses/MIT&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <extracomment>--version, the line after the licence</extracomment>
        <translation>Dies ist freie Software: Sie darf verändert und weitergegeben werden.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>--version, the last line</extracomment>
        <translation>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>cannot show the window: the graphical session (%1) cannot be opened</source>
        <extracomment>The one line when the window cannot start; %1 names the variables or options that name the session, such as &quot;DISPLAY=:0&quot;. Lower case, no final full stop, as the other messages of the command line</extracomment>
        <translation>das Fenster kann nicht angezeigt werden: die grafische Sitzung (%1) lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>unexpected value in &apos;%1&apos;</source>
        <extracomment>%1 is an option of the program&apos;s as typed with a value after &apos;=&apos;, such as --reading=JOHN</extracomment>
        <translation>unerwarteter Wert in „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed, dashes included</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>KeptReading</name>
    <message>
        <source>Vestral Number of %1</source>
        <extracomment>the title of a saved or printed reading; %1 is the person&apos;s full name</extracomment>
        <translation>Vestral-Zahl von %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>the file name suggested for a reading when the name gives none</extracomment>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Save Reading As</source>
        <extracomment>the caption of the save dialog</extracomment>
        <translation>Deutung speichern unter</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason the system gave</extracomment>
        <translation>Die Deutung konnte nicht als „%1“ gespeichert werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Reading</source>
        <extracomment>the caption of the print dialog</extracomment>
        <translation>Deutung drucken</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the file printed into</extracomment>
        <translation>Die Deutung konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <extracomment>%1 is the file</extracomment>
        <translation>„%1“ ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Made with %1 %2 on %3</source>
        <extracomment>the footer of a printed or saved reading; %1 is the program&apos;s name, %2 its version, %3 the day the page was made in the long date format. One line at the foot of the page.</extracomment>
        <translation>Erstellt mit %1 %2 am %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>the page number in the footer of a reading that takes more than one page; %1 the page, %2 all</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason the system gave</extracomment>
        <translation>Die Deutung konnte nicht auf „%1“ gedruckt werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>the caption of the print preview window</extracomment>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works.</source>
        <extracomment>Introduction of the result text, between the number and the reading. &quot;the lays a map&quot; is a slip for &quot;lays out a map&quot;: translate what it means.</extracomment>
        <translation>Die Vestral-Zahl enthüllt Ihre ganz eigene Art zu denken. Sie beschreibt Ihr logisches Denkvermögen und zeichnet eine Landkarte der Wege, die Ihr Geist geht.</translation>
    </message>
    <message>
        <source>You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view things from a different point of view that doesn&apos;t match that of others. You think to the point and don&apos;t accommodate for a contingency plan. You do not like others pointing out your mistakes. You fight till the end and do not give up.</source>
        <extracomment>Reading of the Vestral Number 1, shown in the result window.</extracomment>
        <translation>Sie übernehmen keine fremden Ideen, sondern denken eigenständig und innovativ. Auf die Ideen anderer hören Sie nicht. Sie betrachten die Dinge aus einem eigenen Blickwinkel, der sich von dem anderer Menschen unterscheidet. Sie denken zielstrebig und halten sich keinen Plan B offen. Sie mögen es nicht, wenn andere Sie auf Ihre Fehler hinweisen. Sie kämpfen bis zum Schluss und geben niemals auf.</translation>
    </message>
    <message>
        <source>You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer to interact with others, thinking and creating together before coming to a final decision. You may be a dreamer but have strong intuitive powers. Others may easily influence you.</source>
        <extracomment>Reading of the Vestral Number 2, shown in the result window.</extracomment>
        <translation>Sie denken sehr sorgfältig und finden für Probleme Lösungen, die allen am besten gerecht werden. Sie tauschen sich gern mit anderen aus und denken und gestalten gemeinsam, bevor Sie eine endgültige Entscheidung treffen. Sie mögen eine Träumernatur sein, doch Ihre intuitiven Kräfte sind stark. Andere können Sie leicht beeinflussen.</translation>
    </message>
    <message>
        <source>You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition than think logically. You are very emotional and take things to heart very easily. You come with the best solutions but your mind is generally full of ten different ideas at the same time.</source>
        <extracomment>Reading of the Vestral Number 3, shown in the result window.</extracomment>
        <translation>Sie haben ein kreatives Wesen. Man sagt Ihnen ein tiefsinniges Denken nach. Sie vertrauen eher Ihrer Intuition, als logisch zu denken. Sie sind sehr gefühlsbetont und nehmen sich Dinge schnell zu Herzen. Sie kommen auf die besten Lösungen, doch meist schwirren Ihnen zehn verschiedene Ideen zugleich durch den Kopf.</translation>
    </message>
    <message>
        <source>Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, the tried and true. You have an organized and orderly way of thinking and very practical. You are good at planning and organizing. But sometimes may be a bit too rigid.</source>
        <extracomment>Reading of the Vestral Number 4, shown in the result window.</extracomment>
        <translation>In Ihrem Kopf wandern die unterschiedlichsten Ideen umher. Dennoch denken Sie methodisch. Sie bleiben bei dem, was funktioniert und sich bewährt hat. Ihr Denken ist geordnet und strukturiert, und Sie sind sehr praktisch veranlagt. Sie können gut planen und organisieren. Manchmal sind Sie allerdings etwas zu starr.</translation>
    </message>
    <message>
        <source>You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas and ready to take risks needed to implement your thoughts. You are able to adapt your way of thinking according to the situation, changing with the times and circumstances. You have a very quick and able mind.</source>
        <extracomment>Reading of the Vestral Number 5, shown in the result window.</extracomment>
        <translation>Sie denken spontan und unkonventionell. Sie stecken stets voller neuer, innovativer Ideen und sind bereit, die nötigen Risiken einzugehen, um Ihre Gedanken in die Tat umzusetzen. Sie können Ihre Denkweise der jeweiligen Lage anpassen und wandeln sich mit der Zeit und den Umständen. Ihr Geist ist sehr wach und gewandt.</translation>
    </message>
    <message>
        <source>You often lose concentration, focusing solely on details and what needs to be done. You do not look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do not give much thought to the secondary parts and just concentrate on the primary parts of any problem.</source>
        <extracomment>Reading of the Vestral Number 6, shown in the result window.</extracomment>
        <translation>Sie verlieren oft die Konzentration, weil Sie nur auf Einzelheiten und das unmittelbar Notwendige achten. Das große Ganze haben Sie nicht im Blick. Sie denken feinfühlig und gefühlsbetont. Sie sind praktisch veranlagt, schenken Nebensächlichem aber wenig Beachtung und konzentrieren sich bei jedem Problem nur auf das Wesentliche.</translation>
    </message>
    <message>
        <source>You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to understand and know the situation completely.  You are good at analyzing situations and finding the correct answers. You are a perfectionist. You have great grasping power and analytical approach that will take you towards success.</source>
        <extracomment>Reading of the Vestral Number 7, shown in the result window. The double blanks need not be kept.</extracomment>
        <translation>Sie denken tiefgründig und analytisch. Vage Antworten stellen Sie nie zufrieden; Sie wollen eine Situation ganz verstehen und durchschauen. Sie können Situationen gut analysieren und finden die richtigen Antworten. Sie streben nach Perfektion. Ihre große Auffassungsgabe und Ihre analytische Herangehensweise werden Sie zum Erfolg führen.</translation>
    </message>
    <message>
        <source>You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.</source>
        <extracomment>Reading of the Vestral Number 8, shown in the result window. &quot;impatient an irrational&quot; means &quot;impatient and irrational&quot;.</extracomment>
        <translation>Sie haben einen schnellen Verstand und suchen stets das große Ganze. Unwichtige Einzelheiten meiden Sie und überlassen solche Dinge anderen. Sie begreifen schnell und mühelos und sind oft frustriert von Menschen, die nicht sehen, was Sie sehen. Manchmal sind Sie vielleicht ungeduldig und irrational, doch Sie sorgen sehr gut für sich selbst. Sie sind visionär und stecken voller Ideen.</translation>
    </message>
    <message>
        <source>You want this world to be a place where equality and peace go hand in hand. You are full of compassion and understanding. You are more spiritual than rational. Your intuition is very strong. You have clear idea of the big picture and understand how everything fits in.</source>
        <extracomment>Reading of the Vestral Number 9, shown in the result window.</extracomment>
        <translation>Sie wünschen sich eine Welt, in der Gleichheit und Frieden Hand in Hand gehen. Sie sind voller Mitgefühl und Verständnis. Sie sind eher spirituell als rational. Ihre Intuition ist sehr stark. Sie haben eine klare Vorstellung vom großen Ganzen und verstehen, wie sich alles zusammenfügt.</translation>
    </message>
    <message>
        <source>You are creative, innovative and will shine in which field you wish get into. brightly. You can express yourself and share your thoughts with others, combining teamwork and excellent ideas. You may have no idea about your dynamic nature. You are spiritually inclined but may not realize it that easily.</source>
        <extracomment>Reading of the Vestral Number 11, shown in the result window. &quot;will shine in which field you wish get into. brightly.&quot; means &quot;will shine brightly in whichever field you choose&quot;.</extracomment>
        <translation>Sie sind kreativ und innovativ und werden in jedem Bereich, für den Sie sich entscheiden, hell erstrahlen. Sie können sich gut ausdrücken und Ihre Gedanken mit anderen teilen und verbinden so Teamgeist mit hervorragenden Ideen. Ihrer dynamischen Natur sind Sie sich vielleicht gar nicht bewusst. Sie sind spirituell veranlagt, erkennen das aber womöglich nicht so leicht.</translation>
    </message>
    <message>
        <source>You combine the methodology of the Number Four with the dreams of the Number Two. You are a dreamer and thinker. You can look at the big picture as well the details. You can not only dream big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get premonitions.</source>
        <extracomment>Reading of the Vestral Number 22, shown in the result window.</extracomment>
        <translation>Sie verbinden die Methodik der Zahl Vier mit den Träumen der Zahl Zwei. In Ihnen vereinen sich Träumen und Denken. Sie haben das große Ganze ebenso im Blick wie die Einzelheiten. Sie träumen nicht nur in großen Dimensionen, sondern arbeiten auch hart daran, Ihren Ideen ein festes Fundament zu geben. Sie sind sehr intuitiv und haben womöglich Vorahnungen.</translation>
    </message>
    <message>
        <source>Your Vestral Number is: %1</source>
        <extracomment>First line of the result window; %1 is the number (1 to 9, 11 or 22).</extracomment>
        <translation>Ihre Vestral-Zahl lautet: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your Vestral Number you can understand how your mind works in different life&apos;s situations. This software thus helps you in understanding your whole personality, your level of intelligence and your ability to think logically.</source>
        <extracomment>The about box&apos;s description; word-wrapped in a box of about 385 x 77 pixels (five lines). Keep the product name &quot;Orv Vestral Number&quot; as it is.</extracomment>
        <translation>Die Software Orv Vestral Number hilft Ihnen, mehr über Ihre eigene geistige Haltung zu erfahren. Wenn Sie Ihre Vestral-Zahl studieren, verstehen Sie, wie Ihr Geist in verschiedenen Lebenslagen arbeitet. So hilft Ihnen diese Software, Ihre ganze Persönlichkeit, Ihre Intelligenz und Ihre Fähigkeit zum logischen Denken zu verstehen.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).</extracomment>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr Internet-Geschäft und verdienen Sie online Geld – mit dieser Software ganz unter der Marke Ihrer Website. </translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the about box; about 10 characters.
----------
Spoken name of the OK button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Schließt das Info-Fenster</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.</extracomment>
        <translation>Hier erfahren Sie mehr.</translation>
    </message>
    <message>
        <source>Fully branded software: more details</source>
        <translation>Software unter Ihrer Marke: mehr Details</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Öffnet die Seite mit dem Angebot für die Software unter Ihrer eigenen Marke in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Link in the about box; %1 is the forum&apos;s host name. At most about 270 pixels wide, one line.</extracomment>
        <translation>Hier geht es zu %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Öffnet die Startseite in Ihrem Webbrowser</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Part of the Refer A Friend form</source>
        <translation>Teil des Formulars „Weiterempfehlen“</translation>
    </message>
    <message>
        <source>Programs like this one can be created and maintained only with your support. The best way to support us is to visit %1 regularly and take part in its discussions and other activities.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Programme wie dieses entstehen und bestehen nur mit Ihrer Unterstützung. Am besten unterstützen Sie uns, indem Sie regelmäßig %1 besuchen und sich an den Diskussionen und anderen Aktivitäten beteiligen.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. We cannot support and maintain these programs without your regular visits.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Bitte besuchen Sie regelmäßig %1 und unterstützen Sie das Forum, indem Sie sich an Diskussionen und Aktivitäten beteiligen. Ohne Ihre regelmäßigen Besuche können wir diese Programme nicht betreuen und pflegen.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on numerology. Please help us develop and maintain this program by visiting it regularly.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 ist ein kostenloses Online-Diskussionsforum über Numerologie. Bitte helfen Sie uns durch regelmäßige Besuche, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>%1 needs your help. Visiting it regularly and taking part in its discussions and activities helps us maintain it and develop more programs like this one.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 braucht Ihre Hilfe. Wenn Sie das Forum regelmäßig besuchen und sich an Diskussionen und Aktivitäten beteiligen, helfen Sie uns, es zu betreiben und weitere Programme wie dieses zu entwickeln.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>Large button on the exit screen; %1 is the forum&apos;s host name. One line of about 479 pixels in 14 pt.</extracomment>
        <translation>Jetzt %1 besuchen!</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Opens the forum&apos;s home page in your web browser</source>
        <translation>Öffnet die Startseite des Forums in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Caption of the referral form&apos;s frame; bold, one line of about 470 pixels.</extracomment>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button of the referral form; &amp; marks the access key. One bold line of about 225 pixels.</extracomment>
        <translation>&amp;Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <extracomment>Spoken name of the Refer A Friend Now button.</extracomment>
        <translation>Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Opens the referral page in your web browser with the details you entered</source>
        <translation>Öffnet die Empfehlungsseite mit Ihren Angaben in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>A message to your friend</source>
        <translation>Eine Nachricht an die Person, der Sie das Programm empfehlen</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <extracomment>Caption of the right-hand frame; bold, one line of about 235 pixels.</extracomment>
        <translation>Unsere weiteren Programme</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will also like our other programs: astrology, psychic, tarot, numerology and occult software, made with the same care as this one.

Download them today and share them with your friends.</source>
        <extracomment>Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. 

 starts a paragraph.</extracomment>
        <translation>Wenn Ihnen dieses Programm gefallen hat, werden Sie auch unsere anderen Programme mögen: Software zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus, mit derselben Sorgfalt entwickelt wie dieses Programm.

Laden Sie sie noch heute herunter und geben Sie sie an Ihren Freundeskreis weiter.</translation>
    </message>
    <message>
        <source>See Our Complete Catalogue</source>
        <extracomment>Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.</extracomment>
        <translation>Zum kompletten Katalog</translation>
    </message>
    <message>
        <source>See our complete catalogue</source>
        <translation>Unseren kompletten Katalog ansehen</translation>
    </message>
    <message>
        <source>Opens the catalogue of our programs in your web browser</source>
        <translation>Öffnet den Katalog unserer Programme in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <extracomment>Caption of the frame around the whole entry; bold, on one line of about 40 characters.</extracomment>
        <translation>Bitte geben Sie die folgenden Daten ein:</translation>
    </message>
    <message>
        <source>First Name</source>
        <extracomment>Label above the first-name box; about 25 characters.</extracomment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <extracomment>Label above the middle-name box; about 25 characters.</extracomment>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <extracomment>Label above the last-name box; about 25 characters.</extracomment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Letters you type are written in capitals</source>
        <extracomment>Spoken by a screen reader for each name box.</extracomment>
        <translation>Eingegebene Buchstaben werden großgeschrieben</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Caption of the frame around the birth-date lists and Next; bold, about 40 characters.</extracomment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Month of your birth date</source>
        <translation>Monat Ihres Geburtsdatums</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Day of the month of your birth date</source>
        <translation>Tag im Monat Ihres Geburtsdatums</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Year of your birth date</source>
        <translation>Jahr Ihres Geburtsdatums</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button and File menu item that show the result; &amp; marks the access key. Button about 20 characters.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the Next button.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Check the entry and show your Vestral Number</source>
        <translation>Prüft die Eingabe und zeigt Ihre Vestral-Zahl an</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button and File menu item that close the window; &amp; marks the access key.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the program&apos;s main window</source>
        <translation>Schließt das Hauptfenster des Programms</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>Unseren Online-&amp;Auftritt besuchen</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Über das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>Menu bar command that opens the donation page; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>Greyed menu bar command; &amp; marks the access key, unique in the menu bar. The menu bar is 427 pixels wide: all four titles together must fit on one line.</extracomment>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Bitte geben Sie Ihren Vornamen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Bitte wählen Sie den Tag Ihres Geburtsdatums aus</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Bitte wählen Sie Ihren Geburtsmonat aus</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Bitte wählen Sie Ihr Geburtsjahr aus</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Refusal of a February day the year lacks.</extracomment>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat aus!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Refusal of day 31 in a month of 30 days. The English blank before &quot;!&quot; is a slip of the original: translate as the other refusal of a wrong date.</extracomment>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat aus!</translation>
    </message>
</context>
<context>
    <name>frmVestralNo</name>
    <message>
        <source>Your Vestral Number</source>
        <extracomment>Spoken name of the result text box.</extracomment>
        <translation>Ihre Vestral-Zahl</translation>
    </message>
    <message>
        <source>Your Vestral Number and what it tells about your mind</source>
        <translation>Ihre Vestral-Zahl und was sie über Ihren Geist verrät</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button that returns to the input window; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Spoken name of the Back button.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Return to the entry of names and birth date</source>
        <translation>Kehrt zur Eingabe von Namen und Geburtsdatum zurück</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>Deutung ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>Deutung &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>Deutung &amp;drucken...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, Ctrl+P prints it; the reading&apos;s context menu offers the same</source>
        <translation>Strg+Umschalt+C kopiert die Deutung, Strg+S speichert sie als Text oder PDF, Strg+P druckt sie; das Kontextmenü der Deutung bietet dieselben Befehle</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <extracomment>Command of the reading&apos;s context menu, after Print Reading...; &amp; marks the access key.</extracomment>
        <translation>Druck&amp;vorschau...</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the two lines. &quot;There maybe&quot; is a slip for &quot;There may be&quot;.</extracomment>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar.<byte value="xd"/>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Text of the message to the friend until the sender writes one.</extracomment>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>E-Mail-Adresse des Empfängers</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen des Empfängers ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse des Empfängers ein</translation>
    </message>
</context>
</TS>
