<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Banners</name>
    <message>
        <source>The most popular online discussion board. The best numerology resource. Visit %1 Now</source>
        <extracomment>Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines. %1 is the forum&apos;s host name.</extracomment>
        <translation>Il forum di discussione online più seguito. La miglior risorsa di numerologia. Visita %1 ora</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Apre la home page nel browser web</translation>
    </message>
    <message>
        <source>Co-brand this software</source>
        <translation>Co-branding di questo software</translation>
    </message>
    <message>
        <source>Opens the co-branding offer page in your web browser</source>
        <translation>Apre nel browser web la pagina dell&apos;offerta di co-branding</translation>
    </message>
    <message>
        <source>Home business opportunity</source>
        <translation>Opportunità di business da casa</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Apre nel browser web la pagina dell&apos;offerta di personalizzazione completa</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines). &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. &quot;Help&quot; is the Help menu.</extracomment>
        <translation>Personalizza questo software con il marchio del tuo sito: più fedeltà e più visite. Metti qui nome &amp;&amp; link del tuo sito. Dettagli in “Guida”. Clicca qui per saperne di più.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).</extracomment>
        <translation>Business da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo software con il marchio del tuo sito. Clicca qui per i dettagli.</translation>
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
        <translation>la data “%1” non è nel formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the year %1 lies outside %2 to %3</source>
        <translation>l&apos;anno %1 non è compreso tra %2 e %3</translation>
    </message>
    <message>
        <source>Finds the Vestral Number of a first name and a birth day.
Without options it opens the program&apos;s window.</source>
        <translation>Trova il Numero Vestral di un nome e di un giorno di nascita.
Senza opzioni apre la finestra del programma.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>With --reading, prints only the number.</source>
        <translation>Con --reading, stampa solo il numero.</translation>
    </message>
    <message>
        <source>The first name, as typed into the window.</source>
        <translation>Il nome, così come lo si digita nella finestra.</translation>
    </message>
    <message>
        <source>The birth date as YYYY-MM-DD, in the years %1 to %2.</source>
        <translation>La data di nascita nel formato YYYY-MM-DD, negli anni dal %1 al %2.</translation>
    </message>
    <message>
        <source>--reading needs a first name and a date</source>
        <translation>--reading richiede un nome e una data</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso “%1”</translation>
    </message>
    <message>
        <source>--number goes with --reading</source>
        <translation>--number va usato con --reading</translation>
    </message>
    <message>
        <source>a graphical session is needed to show the window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>serve una sessione grafica per mostrare la finestra (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the reason the system gives, such as a full disk</extracomment>
        <translation>impossibile scrivere sullo standard output: %1</translation>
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
        <translation>Stampa il Numero Vestral e la sua interpretazione invece di aprire la finestra.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, such as -style NAME,
-platform NAME, -reverse and -session ID.</source>
        <extracomment>In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are</extracomment>
        <translation>La finestra accetta anche le opzioni standard di Qt, come -style NAME,
-platform NAME, -reverse e -session ID.</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <extracomment>Closing lines of --help; %1 is a web address</extracomment>
        <translation>Segnalazione di errori: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Orv Vestral Number home page: &lt;%1&gt;</source>
        <extracomment>Closing line of --help; %1 is the program&apos;s web address</extracomment>
        <translation>Home page di Orv Vestral Number: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.</source>
        <extracomment>--version, the licence line; the address stays as it is</extracomment>
        <translation>Licenza: MIT &lt;https://opensource.org/licenses/MIT&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <extracomment>--version, the line after the licence</extracomment>
        <translation>Questo è software libero: può essere modificato e ridistribuito.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>--version, the last line</extracomment>
        <translation>NON C&apos;È ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>cannot show the window: the graphical session (%1) cannot be opened</source>
        <extracomment>The one line when the window cannot start; %1 names the variables or options that name the session, such as &quot;DISPLAY=:0&quot;. Lower case, no final full stop, as the other messages of the command line</extracomment>
        <translation>impossibile mostrare la finestra: la sessione grafica (%1) non può essere aperta</translation>
    </message>
    <message>
        <source>unexpected value in &apos;%1&apos;</source>
        <extracomment>%1 is an option of the program&apos;s as typed with a value after &apos;=&apos;, such as --reading=JOHN</extracomment>
        <translation>valore inatteso in “%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed, dashes included</extracomment>
        <translation>opzione sconosciuta “%1”</translation>
    </message>
</context>
<context>
    <name>KeptReading</name>
    <message>
        <source>Vestral Number of %1</source>
        <extracomment>the title of a saved or printed reading; %1 is the person&apos;s full name</extracomment>
        <translation>Numero Vestral di %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>the file name suggested for a reading when the name gives none</extracomment>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Reading As</source>
        <extracomment>the caption of the save dialog</extracomment>
        <translation>Salva l&apos;interpretazione con nome</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason the system gave</extracomment>
        <translation>Impossibile salvare l&apos;interpretazione come “%1”.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Reading</source>
        <extracomment>the caption of the print dialog</extracomment>
        <translation>Stampa l&apos;interpretazione</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the file printed into</extracomment>
        <translation>Impossibile stampare l&apos;interpretazione su “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <extracomment>%1 is the file</extracomment>
        <translation>“%1” esiste già.<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Made with %1 %2 on %3</source>
        <extracomment>the footer of a printed or saved reading; %1 is the program&apos;s name, %2 its version, %3 the day the page was made in the long date format. One line at the foot of the page.</extracomment>
        <translation>Creato con %1 %2 il %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>the page number in the footer of a reading that takes more than one page; %1 the page, %2 all</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason the system gave</extracomment>
        <translation>Impossibile stampare l&apos;interpretazione su “%1”.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>the caption of the print preview window</extracomment>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works.</source>
        <extracomment>Introduction of the result text, between the number and the reading. &quot;the lays a map&quot; is a slip for &quot;lays out a map&quot;: translate what it means.</extracomment>
        <translation>Il Numero Vestral rivela il tuo particolare modo di pensare. Questo numero descrive la tua capacità logica e traccia una mappa del funzionamento della tua mente.</translation>
    </message>
    <message>
        <source>You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view things from a different point of view that doesn&apos;t match that of others. You think to the point and don&apos;t accommodate for a contingency plan. You do not like others pointing out your mistakes. You fight till the end and do not give up.</source>
        <extracomment>Reading of the Vestral Number 1, shown in the result window.</extracomment>
        <translation>Non copi le idee: hai un modo di pensare innovativo. Non ascolti le idee degli altri. Guardi le cose da un punto di vista diverso, che non coincide con quello altrui. Vai dritto al punto e non prevedi un piano di riserva. Non ami che gli altri ti facciano notare i tuoi errori. Lotti fino alla fine e non ti arrendi mai.</translation>
    </message>
    <message>
        <source>You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer to interact with others, thinking and creating together before coming to a final decision. You may be a dreamer but have strong intuitive powers. Others may easily influence you.</source>
        <extracomment>Reading of the Vestral Number 2, shown in the result window.</extracomment>
        <translation>Rifletti con grande attenzione e trovi ai problemi le soluzioni più adatte a tutti. Preferisci confrontarti con gli altri, pensando e creando insieme prima di arrivare a una decisione finale. Forse tendi a sognare, ma le tue doti intuitive sono forti. Gli altri possono influenzarti facilmente.</translation>
    </message>
    <message>
        <source>You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition than think logically. You are very emotional and take things to heart very easily. You come with the best solutions but your mind is generally full of ten different ideas at the same time.</source>
        <extracomment>Reading of the Vestral Number 3, shown in the result window.</extracomment>
        <translation>Hai una natura creativa. Si dice che il tuo pensiero sia profondo. Ti fidi più del tuo intuito che del ragionamento logico. Vivi le emozioni con grande intensità e prendi le cose a cuore con molta facilità. Trovi le soluzioni migliori, ma di solito nella tua mente si affollano dieci idee diverse allo stesso tempo.</translation>
    </message>
    <message>
        <source>Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, the tried and true. You have an organized and orderly way of thinking and very practical. You are good at planning and organizing. But sometimes may be a bit too rigid.</source>
        <extracomment>Reading of the Vestral Number 4, shown in the result window.</extracomment>
        <translation>Idee diverse vagano nella tua mente, ma il tuo pensiero è metodico. Ti affidi a ciò che funziona, a ciò che è collaudato e sicuro. Hai un modo di pensare organizzato e ordinato, e un forte senso pratico. Hai talento per pianificare e organizzare, ma a volte puoi peccare di un po&apos; di rigidità.</translation>
    </message>
    <message>
        <source>You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas and ready to take risks needed to implement your thoughts. You are able to adapt your way of thinking according to the situation, changing with the times and circumstances. You have a very quick and able mind.</source>
        <extracomment>Reading of the Vestral Number 5, shown in the result window.</extracomment>
        <translation>Il tuo pensiero è spontaneo e anticonvenzionale. Hai sempre la testa piena di idee nuove e innovative e non esiti a correre i rischi necessari per realizzarle. Sai adattare il tuo modo di pensare alla situazione, cambiando con i tempi e le circostanze. Hai una mente molto rapida e capace.</translation>
    </message>
    <message>
        <source>You often lose concentration, focusing solely on details and what needs to be done. You do not look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do not give much thought to the secondary parts and just concentrate on the primary parts of any problem.</source>
        <extracomment>Reading of the Vestral Number 6, shown in the result window.</extracomment>
        <translation>Perdi spesso la concentrazione, perché ti soffermi solo sui dettagli e su ciò che va fatto. Non guardi il quadro generale. Il tuo modo di pensare è sensibile ed emotivo. Hai senso pratico, ma non dai molto peso agli aspetti secondari e ti concentri soltanto su quelli principali di ogni problema.</translation>
    </message>
    <message>
        <source>You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to understand and know the situation completely.  You are good at analyzing situations and finding the correct answers. You are a perfectionist. You have great grasping power and analytical approach that will take you towards success.</source>
        <extracomment>Reading of the Vestral Number 7, shown in the result window. The double blanks need not be kept.</extracomment>
        <translation>Hai un modo di pensare profondamente analitico. Le risposte vaghe non ti soddisfano mai: vuoi capire e conoscere a fondo la situazione. Hai talento nell&apos;analizzare le situazioni e nel trovare le risposte giuste. Tendi al perfezionismo. Hai una grande capacità di comprensione e un approccio analitico che ti porteranno al successo.</translation>
    </message>
    <message>
        <source>You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.</source>
        <extracomment>Reading of the Vestral Number 8, shown in the result window. &quot;impatient an irrational&quot; means &quot;impatient and irrational&quot;.</extracomment>
        <translation>Hai una mente rapida e guardi sempre al quadro generale. Eviti i dettagli irrilevanti e lasci che siano gli altri a occuparsene. Capisci le cose in fretta e con facilità, e spesso ti spazientisci con chi non riesce a vedere ciò che vedi tu. A volte puoi essere impaziente e irrazionale, ma sai prenderti molta cura di te. Hai uno spirito visionario e mille idee.</translation>
    </message>
    <message>
        <source>You want this world to be a place where equality and peace go hand in hand. You are full of compassion and understanding. You are more spiritual than rational. Your intuition is very strong. You have clear idea of the big picture and understand how everything fits in.</source>
        <extracomment>Reading of the Vestral Number 9, shown in the result window.</extracomment>
        <translation>Vorresti che questo mondo fosse un luogo dove uguaglianza e pace vadano di pari passo. Hai un cuore colmo di compassione e comprensione. Sei più spirituale che razionale. La tua intuizione è molto forte. Hai un&apos;idea chiara del quadro generale e capisci come ogni cosa trova il suo posto.</translation>
    </message>
    <message>
        <source>You are creative, innovative and will shine in which field you wish get into. brightly. You can express yourself and share your thoughts with others, combining teamwork and excellent ideas. You may have no idea about your dynamic nature. You are spiritually inclined but may not realize it that easily.</source>
        <extracomment>Reading of the Vestral Number 11, shown in the result window. &quot;will shine in which field you wish get into. brightly.&quot; means &quot;will shine brightly in whichever field you choose&quot;.</extracomment>
        <translation>Hai creatività e spirito innovativo, e brillerai di luce propria in qualunque campo tu scelga. Sai esprimerti e condividere i tuoi pensieri con gli altri, unendo lavoro di squadra e idee eccellenti. Forse non ti rendi conto della tua natura dinamica. Hai un&apos;inclinazione per la spiritualità, ma potresti non accorgertene così facilmente.</translation>
    </message>
    <message>
        <source>You combine the methodology of the Number Four with the dreams of the Number Two. You are a dreamer and thinker. You can look at the big picture as well the details. You can not only dream big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get premonitions.</source>
        <extracomment>Reading of the Vestral Number 22, shown in the result window.</extracomment>
        <translation>Unisci il metodo del Numero Quattro ai sogni del Numero Due. In te convivono il sogno e il pensiero. Sai guardare sia al quadro generale sia ai dettagli. Non solo sai sognare in grande, ma sai anche lavorare sodo per gettare le basi delle tue idee. Hai un intuito molto sviluppato e potresti avere delle premonizioni.</translation>
    </message>
    <message>
        <source>Your Vestral Number is: %1</source>
        <extracomment>First line of the result window; %1 is the number (1 to 9, 11 or 22).</extracomment>
        <translation>Il tuo Numero Vestral è: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;applicazione è già in esecuzione</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your Vestral Number you can understand how your mind works in different life&apos;s situations. This software thus helps you in understanding your whole personality, your level of intelligence and your ability to think logically.</source>
        <extracomment>The about box&apos;s description; word-wrapped in a box of about 385 x 77 pixels (five lines). Keep the product name &quot;Orv Vestral Number&quot; as it is.</extracomment>
        <translation>Orv Vestral Number ti aiuta a conoscere meglio il tuo atteggiamento mentale. Studiando il tuo Numero Vestral capisci come funziona la tua mente nelle diverse situazioni della vita. Così questo software ti aiuta a comprendere la tua personalità nel suo insieme, il tuo livello di intelligenza e la tua capacità di pensare in modo logico.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).</extracomment>
        <translation>Business da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo software con il marchio del tuo sito. </translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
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
        <translation>Chiude la finestra Informazioni</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.</extracomment>
        <translation>Clicca qui per i dettagli.</translation>
    </message>
    <message>
        <source>Fully branded software: more details</source>
        <translation>Software con il tuo marchio: maggiori dettagli</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Apre nel browser web la pagina dell&apos;offerta di personalizzazione completa</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Link in the about box; %1 is the forum&apos;s host name. At most about 270 pixels wide, one line.</extracomment>
        <translation>Clicca per visitare %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Apre la home page nel browser web</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Part of the Refer A Friend form</source>
        <translation>Parte del modulo “Segnala a un amico”</translation>
    </message>
    <message>
        <source>Programs like this one can be created and maintained only with your support. The best way to support us is to visit %1 regularly and take part in its discussions and other activities.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Programmi come questo possono nascere e crescere solo con il tuo sostegno. Il modo migliore per sostenerci è visitare regolarmente %1 e partecipare alle sue discussioni e alle altre attività.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. We cannot support and maintain these programs without your regular visits.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Visita regolarmente %1 e sostienilo partecipando alle sue discussioni e attività. Senza le tue visite regolari non possiamo sostenere e mantenere questi programmi.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on numerology. Please help us develop and maintain this program by visiting it regularly.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 è un forum di discussione online gratuito sulla numerologia. Aiutaci a sviluppare e mantenere questo programma visitandolo regolarmente.</translation>
    </message>
    <message>
        <source>%1 needs your help. Visiting it regularly and taking part in its discussions and activities helps us maintain it and develop more programs like this one.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 ha bisogno del tuo aiuto. Visitarlo regolarmente e partecipare alle sue discussioni e attività ci aiuta a mantenerlo e a sviluppare altri programmi come questo.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>Large button on the exit screen; %1 is the forum&apos;s host name. One line of about 479 pixels in 14 pt.</extracomment>
        <translation>Visita %1 ora!</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Opens the forum&apos;s home page in your web browser</source>
        <translation>Apre la home page del forum nel browser web</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Caption of the referral form&apos;s frame; bold, one line of about 470 pixels.</extracomment>
        <translation>Segnala a un amico</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button of the referral form; &amp; marks the access key. One bold line of about 225 pixels.</extracomment>
        <translation>Segnala a un amico &amp;ora</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <extracomment>Spoken name of the Refer A Friend Now button.</extracomment>
        <translation>Segnala a un amico ora</translation>
    </message>
    <message>
        <source>Opens the referral page in your web browser with the details you entered</source>
        <translation>Apre nel browser web la pagina di segnalazione con i dati inseriti</translation>
    </message>
    <message>
        <source>A message to your friend</source>
        <translation>Un messaggio per il tuo amico</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <extracomment>Caption of the right-hand frame; bold, one line of about 235 pixels.</extracomment>
        <translation>Scarica altri programmi</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will also like our other programs: astrology, psychic, tarot, numerology and occult software, made with the same care as this one.

Download them today and share them with your friends.</source>
        <extracomment>Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. 

 starts a paragraph.</extracomment>
        <translation>Se questo programma ti è piaciuto, ti piaceranno anche gli altri nostri programmi: astrologia, medianità, tarocchi, numerologia ed esoterismo, realizzati con la stessa cura di questo.

Scaricali oggi e condividili con i tuoi amici.</translation>
    </message>
    <message>
        <source>See Our Complete Catalogue</source>
        <extracomment>Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.</extracomment>
        <translation>Vedi il catalogo completo</translation>
    </message>
    <message>
        <source>See our complete catalogue</source>
        <translation>Vedi il nostro catalogo completo</translation>
    </message>
    <message>
        <source>Opens the catalogue of our programs in your web browser</source>
        <translation>Apre nel browser web il catalogo dei nostri programmi</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L&apos;indirizzo email non può contenere spazi</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci indirizzi email diversi</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <extracomment>Caption of the frame around the whole entry; bold, on one line of about 40 characters.</extracomment>
        <translation>Compila i campi qui sotto:</translation>
    </message>
    <message>
        <source>First Name</source>
        <extracomment>Label above the first-name box; about 25 characters.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <extracomment>Label above the middle-name box; about 25 characters.</extracomment>
        <translation>Secondo nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <extracomment>Label above the last-name box; about 25 characters.</extracomment>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Letters you type are written in capitals</source>
        <extracomment>Spoken by a screen reader for each name box.</extracomment>
        <translation>Le lettere che digiti vengono scritte in maiuscolo</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Caption of the frame around the birth-date lists and Next; bold, about 40 characters.</extracomment>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Month of your birth date</source>
        <translation>Mese della tua data di nascita</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Day of the month of your birth date</source>
        <translation>Giorno del mese della tua data di nascita</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>Year of your birth date</source>
        <translation>Anno della tua data di nascita</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button and File menu item that show the result; &amp; marks the access key. Button about 20 characters.</extracomment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the Next button.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Check the entry and show your Vestral Number</source>
        <translation>Controlla i dati e mostra il tuo Numero Vestral</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button and File menu item that close the window; &amp; marks the access key.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close the program&apos;s main window</source>
        <translation>Chiude la finestra principale del programma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Visitaci online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Cerca aggiornamenti del software</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Informazioni sul software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>Menu bar command that opens the donation page; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Donazioni</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>Greyed menu bar command; &amp; marks the access key, unique in the menu bar. The menu bar is 427 pixels wide: all four titles together must fit on one line.</extracomment>
        <translation>Guadagna &amp;online</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Inserisci il tuo cognome</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Seleziona il giorno della tua data di nascita</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Seleziona il mese di nascita</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Seleziona l&apos;anno di nascita</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Refusal of a February day the year lacks.</extracomment>
        <translation>Seleziona un giorno o un mese validi!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Refusal of day 31 in a month of 30 days. The English blank before &quot;!&quot; is a slip of the original: translate as the other refusal of a wrong date.</extracomment>
        <translation>Seleziona un giorno o un mese validi!</translation>
    </message>
</context>
<context>
    <name>frmVestralNo</name>
    <message>
        <source>Your Vestral Number</source>
        <extracomment>Spoken name of the result text box.</extracomment>
        <translation>Il tuo Numero Vestral</translation>
    </message>
    <message>
        <source>Your Vestral Number and what it tells about your mind</source>
        <translation>Il tuo Numero Vestral e ciò che dice della tua mente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button that returns to the input window; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Spoken name of the Back button.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Return to the entry of names and birth date</source>
        <translation>Torna all&apos;inserimento dei nomi e della data di nascita</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>Copia l&apos;i&amp;nterpretazione</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>&amp;Salva l&apos;interpretazione con nome...</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>S&amp;tampa l&apos;interpretazione...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, Ctrl+P prints it; the reading&apos;s context menu offers the same</source>
        <translation>Ctrl+Maiusc+C copia l&apos;interpretazione, Ctrl+S la salva come testo o PDF, Ctrl+P la stampa; il menu contestuale dell&apos;interpretazione offre gli stessi comandi</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <extracomment>Command of the reading&apos;s context menu, after Print Reading...; &amp; marks the access key.</extracomment>
        <translation>Antepri&amp;ma di stampa...</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the two lines. &quot;There maybe&quot; is a slip for &quot;There may be&quot;.</extracomment>
        <translation>Potrebbe essere disponibile un aggiornamento di questo software.<byte value="xd"/>Vuoi cercare un aggiornamento?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Text of the message to the friend until the sender writes one.</extracomment>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Nome dell&apos;amico</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Indirizzo email dell&apos;amico</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l&apos;email del tuo amico</translation>
    </message>
</context>
</TS>
