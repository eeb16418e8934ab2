<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Banners</name>
    <message>
        <source>The most popular online discussion board. The best numerology resource. Visit %1 Now</source>
        <extracomment>Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines. %1 is the forum&apos;s host name.</extracomment>
        <translation>Le forum de discussion en ligne le plus fréquenté. La référence en numérologie. Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Ouvre la page d&apos;accueil dans votre navigateur web</translation>
    </message>
    <message>
        <source>Co-brand this software</source>
        <translation>Associer votre marque à ce logiciel</translation>
    </message>
    <message>
        <source>Opens the co-branding offer page in your web browser</source>
        <translation>Ouvre la page de l&apos;offre de co-branding dans votre navigateur web</translation>
    </message>
    <message>
        <source>Home business opportunity</source>
        <translation>Créer votre activité à domicile</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Ouvre la page de l&apos;offre de logiciel entièrement à votre marque dans votre navigateur web</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines). &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. &quot;Help&quot; is the Help menu.</extracomment>
        <translation>Associez votre site à ce logiciel&#xa0;: fidélisez vos visiteurs, augmentez votre trafic. Mettez ici le nom &amp;&amp; le lien de votre site. Voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).</extracomment>
        <translation>Travaillez de chez vous&#xa0;! Lancez votre activité sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement à la marque de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>%1 (usage: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</source>
        <extracomment>%1 is the problem, %2 the program&apos;s name</extracomment>
        <translation>%1 (utilisation&#xa0;: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>the date &apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>la date «&#xa0;%1&#xa0;» n&apos;est pas au format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the year %1 lies outside %2 to %3</source>
        <translation>l&apos;année %1 n&apos;est pas comprise entre %2 et %3</translation>
    </message>
    <message>
        <source>Finds the Vestral Number of a first name and a birth day.
Without options it opens the program&apos;s window.</source>
        <translation>Trouve le Nombre Vestral d&apos;un prénom et d&apos;une date de naissance.
Sans option, ouvre la fenêtre du programme.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>With --reading, prints only the number.</source>
        <translation>Avec --reading, n&apos;affiche que le nombre.</translation>
    </message>
    <message>
        <source>The first name, as typed into the window.</source>
        <translation>Le prénom, tel que vous le saisissez dans la fenêtre.</translation>
    </message>
    <message>
        <source>The birth date as YYYY-MM-DD, in the years %1 to %2.</source>
        <translation>La date de naissance au format YYYY-MM-DD, entre les années %1 et %2.</translation>
    </message>
    <message>
        <source>--reading needs a first name and a date</source>
        <translation>--reading requiert un prénom et une date</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--number goes with --reading</source>
        <translation>--number s&apos;utilise avec --reading</translation>
    </message>
    <message>
        <source>a graphical session is needed to show the window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>une session graphique est nécessaire pour afficher la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the reason the system gives, such as a full disk</extracomment>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>First line of --help; %1 is the program&apos;s name. OPTION stays as it is.</extracomment>
        <translation>Utilisation&#xa0;: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>  or:  %1 [--number] --reading FIRSTNAME YYYY-MM-DD</source>
        <extracomment>Second line of --help, aligned under the first; %1 is the program&apos;s name. The option names and FIRSTNAME YYYY-MM-DD stay as they are.</extracomment>
        <translation>         ou&#xa0;: %1 [--number] --reading FIRSTNAME YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Prints the Vestral Number and its reading instead of opening the window.</source>
        <extracomment>Description of --reading in --help, up to about 150 characters; wrapped at the terminal&apos;s 80 columns</extracomment>
        <translation>Affiche le Nombre Vestral et son interprétation au lieu d&apos;ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, such as -style NAME,
-platform NAME, -reverse and -session ID.</source>
        <extracomment>In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are</extracomment>
        <translation>La fenêtre accepte aussi les options standard de Qt, comme -style NAME,
-platform NAME, -reverse et -session ID.</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <extracomment>Closing lines of --help; %1 is a web address</extracomment>
        <translation>Signaler un bogue&#xa0;: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Orv Vestral Number home page: &lt;%1&gt;</source>
        <extracomment>Closing line of --help; %1 is the program&apos;s web address</extracomment>
        <translation>Page d&apos;accueil d&apos;Orv Vestral Number&#xa0;: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.</source>
        <extracomment>--version, the licence line; the address stays as it is</extracomment>
        <translation>Licence&#xa0;: MIT &lt;https://opensource.org/licenses/MIT&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <extracomment>--version, the line after the licence</extracomment>
        <translation>Ceci est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>--version, the last line</extracomment>
        <translation>Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>cannot show the window: the graphical session (%1) cannot be opened</source>
        <extracomment>The one line when the window cannot start; %1 names the variables or options that name the session, such as &quot;DISPLAY=:0&quot;. Lower case, no final full stop, as the other messages of the command line</extracomment>
        <translation>impossible d&apos;afficher la fenêtre&#xa0;: la session graphique (%1) ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>unexpected value in &apos;%1&apos;</source>
        <extracomment>%1 is an option of the program&apos;s as typed with a value after &apos;=&apos;, such as --reading=JOHN</extracomment>
        <translation>valeur inattendue dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed, dashes included</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>KeptReading</name>
    <message>
        <source>Vestral Number of %1</source>
        <extracomment>the title of a saved or printed reading; %1 is the person&apos;s full name</extracomment>
        <translation>Nombre Vestral de %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>the file name suggested for a reading when the name gives none</extracomment>
        <translation>Interprétation</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Reading As</source>
        <extracomment>the caption of the save dialog</extracomment>
        <translation>Enregistrer l&apos;interprétation sous</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason the system gave</extracomment>
        <translation>Impossible d&apos;enregistrer l&apos;interprétation sous «&#xa0;%1&#xa0;».<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Reading</source>
        <extracomment>the caption of the print dialog</extracomment>
        <translation>Imprimer l&apos;interprétation</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the file printed into</extracomment>
        <translation>Impossible d&apos;imprimer l&apos;interprétation sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <extracomment>%1 is the file</extracomment>
        <translation>«&#xa0;%1&#xa0;» existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Made with %1 %2 on %3</source>
        <extracomment>the footer of a printed or saved reading; %1 is the program&apos;s name, %2 its version, %3 the day the page was made in the long date format. One line at the foot of the page.</extracomment>
        <translation>Créé avec %1 %2 le %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>the page number in the footer of a reading that takes more than one page; %1 the page, %2 all</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason the system gave</extracomment>
        <translation>Impossible d&apos;imprimer l&apos;interprétation sur «&#xa0;%1&#xa0;».<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>the caption of the print preview window</extracomment>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works.</source>
        <extracomment>Introduction of the result text, between the number and the reading. &quot;the lays a map&quot; is a slip for &quot;lays out a map&quot;: translate what it means.</extracomment>
        <translation>Le Nombre Vestral révèle votre façon de penser bien à vous. Ce nombre décrit votre aptitude à la logique et dessine la carte du fonctionnement de votre esprit.</translation>
    </message>
    <message>
        <source>You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view things from a different point of view that doesn&apos;t match that of others. You think to the point and don&apos;t accommodate for a contingency plan. You do not like others pointing out your mistakes. You fight till the end and do not give up.</source>
        <extracomment>Reading of the Vestral Number 1, shown in the result window.</extracomment>
        <translation>Vous ne copiez pas les idées des autres&#xa0;: votre esprit est novateur. Vous n&apos;écoutez pas les idées d&apos;autrui. Vous voyez les choses sous un angle bien à vous, qui ne rejoint pas celui des autres. Votre pensée va droit au but, sans prévoir de plan de secours. Vous n&apos;aimez pas que l&apos;on vous fasse remarquer vos erreurs. Vous vous battez jusqu&apos;au bout et n&apos;abandonnez jamais.</translation>
    </message>
    <message>
        <source>You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer to interact with others, thinking and creating together before coming to a final decision. You may be a dreamer but have strong intuitive powers. Others may easily influence you.</source>
        <extracomment>Reading of the Vestral Number 2, shown in the result window.</extracomment>
        <translation>Votre pensée est très réfléchie et trouve aux problèmes les solutions qui conviennent le mieux à tous. Vous préférez échanger avec les autres, réfléchir et créer ensemble avant de prendre une décision définitive. Vous êtes peut-être d&apos;une nature rêveuse, mais vos facultés intuitives sont puissantes. Les autres peuvent facilement vous influencer.</translation>
    </message>
    <message>
        <source>You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition than think logically. You are very emotional and take things to heart very easily. You come with the best solutions but your mind is generally full of ten different ideas at the same time.</source>
        <extracomment>Reading of the Vestral Number 3, shown in the result window.</extracomment>
        <translation>Vous avez une nature créative. On vous prête une pensée profonde. Vous vous fiez davantage à votre intuition qu&apos;à la logique. Vous vivez les choses avec beaucoup d&apos;émotion et les prenez très facilement à cœur. Vous trouvez les meilleures solutions, mais votre esprit bouillonne généralement de dix idées différentes à la fois.</translation>
    </message>
    <message>
        <source>Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, the tried and true. You have an organized and orderly way of thinking and very practical. You are good at planning and organizing. But sometimes may be a bit too rigid.</source>
        <extracomment>Reading of the Vestral Number 4, shown in the result window.</extracomment>
        <translation>Les idées les plus diverses vagabondent dans votre esprit. Pourtant, votre pensée est méthodique. Vous vous en tenez à ce qui fonctionne, à ce qui a fait ses preuves. Votre façon de penser est organisée, ordonnée et très pratique. Vous excellez à planifier et à organiser. Mais il vous arrive d&apos;être un peu trop rigide.</translation>
    </message>
    <message>
        <source>You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas and ready to take risks needed to implement your thoughts. You are able to adapt your way of thinking according to the situation, changing with the times and circumstances. You have a very quick and able mind.</source>
        <extracomment>Reading of the Vestral Number 5, shown in the result window.</extracomment>
        <translation>Votre pensée est spontanée et non conventionnelle. Vous débordez toujours d&apos;idées neuves et novatrices, et vous n&apos;hésitez pas à prendre les risques nécessaires pour les concrétiser. Vous savez adapter votre façon de penser à la situation, en évoluant avec l&apos;époque et les circonstances. Vous avez l&apos;esprit très vif et très habile.</translation>
    </message>
    <message>
        <source>You often lose concentration, focusing solely on details and what needs to be done. You do not look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do not give much thought to the secondary parts and just concentrate on the primary parts of any problem.</source>
        <extracomment>Reading of the Vestral Number 6, shown in the result window.</extracomment>
        <translation>Vous perdez souvent votre concentration en vous focalisant uniquement sur les détails et sur ce qui doit être fait. Vous ne prenez pas de recul pour voir l&apos;ensemble. Votre pensée est sensible et chargée d&apos;émotion. Vous avez le sens pratique, mais vous accordez peu d&apos;attention aux aspects secondaires d&apos;un problème et ne vous concentrez que sur l&apos;essentiel.</translation>
    </message>
    <message>
        <source>You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to understand and know the situation completely.  You are good at analyzing situations and finding the correct answers. You are a perfectionist. You have great grasping power and analytical approach that will take you towards success.</source>
        <extracomment>Reading of the Vestral Number 7, shown in the result window. The double blanks need not be kept.</extracomment>
        <translation>Votre façon de penser est profondément analytique. Les réponses vagues ne vous satisfont jamais&#xa0;; vous voulez comprendre la situation et la connaître parfaitement. Vous savez analyser les situations et trouver les bonnes réponses. Vous êtes perfectionniste. Votre grande faculté de compréhension et votre approche analytique vous mèneront vers la réussite.</translation>
    </message>
    <message>
        <source>You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.</source>
        <extracomment>Reading of the Vestral Number 8, shown in the result window. &quot;impatient an irrational&quot; means &quot;impatient and irrational&quot;.</extracomment>
        <translation>Vous avez l&apos;esprit vif et cherchez toujours à voir les choses dans leur ensemble. Vous évitez les détails superflus et laissez aux autres le soin de s&apos;en occuper. Vous comprenez vite et facilement, et ceux qui ne voient pas ce que vous voyez vous exaspèrent souvent. Il vous arrive de manquer de patience et de raison, mais vous savez très bien prendre soin de vous. Vous avez l&apos;âme d&apos;un visionnaire et débordez d&apos;idées.</translation>
    </message>
    <message>
        <source>You want this world to be a place where equality and peace go hand in hand. You are full of compassion and understanding. You are more spiritual than rational. Your intuition is very strong. You have clear idea of the big picture and understand how everything fits in.</source>
        <extracomment>Reading of the Vestral Number 9, shown in the result window.</extracomment>
        <translation>Vous voulez que ce monde soit un lieu où l&apos;égalité et la paix vont de pair. Vous débordez de compassion et de compréhension. Chez vous, la spiritualité l&apos;emporte sur la raison. Votre intuition est très forte. Vous avez une vision claire de l&apos;ensemble et comprenez comment chaque chose y trouve sa place.</translation>
    </message>
    <message>
        <source>You are creative, innovative and will shine in which field you wish get into. brightly. You can express yourself and share your thoughts with others, combining teamwork and excellent ideas. You may have no idea about your dynamic nature. You are spiritually inclined but may not realize it that easily.</source>
        <extracomment>Reading of the Vestral Number 11, shown in the result window. &quot;will shine in which field you wish get into. brightly.&quot; means &quot;will shine brightly in whichever field you choose&quot;.</extracomment>
        <translation>Vous avez l&apos;esprit créatif et novateur, et vous brillerez de mille feux dans le domaine de votre choix. Vous savez vous exprimer et partager vos pensées avec les autres, en alliant esprit d&apos;équipe et excellentes idées. Vous n&apos;avez peut-être pas conscience de votre nature dynamique. Vous avez la fibre spirituelle, mais vous ne vous en rendez peut-être pas compte aisément.</translation>
    </message>
    <message>
        <source>You combine the methodology of the Number Four with the dreams of the Number Two. You are a dreamer and thinker. You can look at the big picture as well the details. You can not only dream big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get premonitions.</source>
        <extracomment>Reading of the Vestral Number 22, shown in the result window.</extracomment>
        <translation>Vous alliez la méthode du Nombre Quatre aux rêves du Nombre Deux. En vous, le rêve et la réflexion vont de pair. Vous savez voir l&apos;ensemble aussi bien que les détails. Non seulement vous voyez grand, mais vous savez aussi travailler dur pour poser les fondations de vos idées. Votre intuition est très développée et vous pouvez avoir des prémonitions.</translation>
    </message>
    <message>
        <source>Your Vestral Number is: %1</source>
        <extracomment>First line of the result window; %1 is the number (1 to 9, 11 or 22).</extracomment>
        <translation>Votre Nombre Vestral est&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your Vestral Number you can understand how your mind works in different life&apos;s situations. This software thus helps you in understanding your whole personality, your level of intelligence and your ability to think logically.</source>
        <extracomment>The about box&apos;s description; word-wrapped in a box of about 385 x 77 pixels (five lines). Keep the product name &quot;Orv Vestral Number&quot; as it is.</extracomment>
        <translation>Orv Vestral Number vous aide à mieux connaître votre attitude mentale. En étudiant votre Nombre Vestral, vous comprendrez comment fonctionne votre esprit dans chaque situation de la vie. Ce logiciel vous aide ainsi à cerner toute votre personnalité, votre niveau d&apos;intelligence et votre capacité à raisonner logiquement.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).</extracomment>
        <translation>Travaillez de chez vous&#xa0;! Lancez votre activité sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement à la marque de votre site. </translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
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
        <translation>Ferme la fenêtre «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.</extracomment>
        <translation>Cliquez pour en savoir plus.</translation>
    </message>
    <message>
        <source>Fully branded software: more details</source>
        <translation>Logiciel entièrement à votre marque&#xa0;: en savoir plus</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Ouvre la page de l&apos;offre de logiciel entièrement à votre marque dans votre navigateur web</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Link in the about box; %1 is the forum&apos;s host name. At most about 270 pixels wide, one line.</extracomment>
        <translation>Cliquez pour visiter %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Ouvre la page d&apos;accueil dans votre navigateur web</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Part of the Refer A Friend form</source>
        <translation>Élément du formulaire «&#xa0;Recommander à un ami&#xa0;»</translation>
    </message>
    <message>
        <source>Programs like this one can be created and maintained only with your support. The best way to support us is to visit %1 regularly and take part in its discussions and other activities.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Des programmes comme celui-ci ne peuvent voir le jour et vivre que grâce à votre soutien. Le meilleur moyen de nous soutenir est de visiter régulièrement %1 et de participer à ses discussions et activités.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. We cannot support and maintain these programs without your regular visits.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Visitez régulièrement %1 et soutenez-le en participant à ses discussions et activités. Sans vos visites régulières, nous ne pouvons pas assurer le suivi de ces programmes.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on numerology. Please help us develop and maintain this program by visiting it regularly.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 est un forum de discussion en ligne gratuit consacré à la numérologie. Aidez-nous à développer et à faire vivre ce programme en visitant régulièrement le forum.</translation>
    </message>
    <message>
        <source>%1 needs your help. Visiting it regularly and taking part in its discussions and activities helps us maintain it and develop more programs like this one.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 a besoin de votre aide. En le visitant régulièrement et en participant à ses discussions et activités, vous nous aidez à le faire vivre et à créer d&apos;autres programmes comme celui-ci.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>Large button on the exit screen; %1 is the forum&apos;s host name. One line of about 479 pixels in 14 pt.</extracomment>
        <translation>Visitez %1 maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Opens the forum&apos;s home page in your web browser</source>
        <translation>Ouvre la page d&apos;accueil du forum dans votre navigateur web</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Caption of the referral form&apos;s frame; bold, one line of about 470 pixels.</extracomment>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button of the referral form; &amp; marks the access key. One bold line of about 225 pixels.</extracomment>
        <translation>&amp;Recommander à un ami maintenant</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <extracomment>Spoken name of the Refer A Friend Now button.</extracomment>
        <translation>Recommander à un ami maintenant</translation>
    </message>
    <message>
        <source>Opens the referral page in your web browser with the details you entered</source>
        <translation>Ouvre la page de recommandation dans votre navigateur web avec les informations que vous avez saisies</translation>
    </message>
    <message>
        <source>A message to your friend</source>
        <translation>Un message pour votre ami</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <extracomment>Caption of the right-hand frame; bold, one line of about 235 pixels.</extracomment>
        <translation>Nos autres programmes</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will also like our other programs: astrology, psychic, tarot, numerology and occult software, made with the same care as this one.

Download them today and share them with your friends.</source>
        <extracomment>Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. 

 starts a paragraph.</extracomment>
        <translation>Si vous avez aimé ce programme, vous apprécierez aussi nos autres logiciels d&apos;astrologie, de voyance, de tarot, de numérologie et d&apos;ésotérisme, conçus avec le même soin que celui-ci.

Téléchargez-les dès aujourd&apos;hui et faites-les découvrir à vos amis.</translation>
    </message>
    <message>
        <source>See Our Complete Catalogue</source>
        <extracomment>Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.</extracomment>
        <translation>Voir tout notre catalogue</translation>
    </message>
    <message>
        <source>See our complete catalogue</source>
        <translation>Voir tout notre catalogue</translation>
    </message>
    <message>
        <source>Opens the catalogue of our programs in your web browser</source>
        <translation>Ouvre le catalogue de nos programmes dans votre navigateur web</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L&apos;adresse e-mail ne doit pas contenir d&apos;espace</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir des adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <extracomment>Caption of the frame around the whole entry; bold, on one line of about 40 characters.</extracomment>
        <translation>Veuillez remplir les champs ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>First Name</source>
        <extracomment>Label above the first-name box; about 25 characters.</extracomment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <extracomment>Label above the middle-name box; about 25 characters.</extracomment>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <extracomment>Label above the last-name box; about 25 characters.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Letters you type are written in capitals</source>
        <extracomment>Spoken by a screen reader for each name box.</extracomment>
        <translation>Les lettres saisies s&apos;écrivent en majuscules</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Caption of the frame around the birth-date lists and Next; bold, about 40 characters.</extracomment>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Month of your birth date</source>
        <translation>Mois de votre date de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Day of the month of your birth date</source>
        <translation>Jour du mois de votre date de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Year of your birth date</source>
        <translation>Année de votre date de naissance</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button and File menu item that show the result; &amp; marks the access key. Button about 20 characters.</extracomment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the Next button.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Check the entry and show your Vestral Number</source>
        <translation>Vérifie la saisie et affiche votre Nombre Vestral</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button and File menu item that close the window; &amp; marks the access key.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close the program&apos;s main window</source>
        <translation>Ferme la fenêtre principale du programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>Menu bar command that opens the donation page; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>Greyed menu bar command; &amp; marks the access key, unique in the menu bar. The menu bar is 427 pixels wide: all four titles together must fit on one line.</extracomment>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Veuillez saisir votre prénom</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Veuillez sélectionner le jour de votre date de naissance</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Veuillez sélectionner votre mois de naissance</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Veuillez sélectionner votre année de naissance</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Refusal of a February day the year lacks.</extracomment>
        <translation>Veuillez sélectionner un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Refusal of day 31 in a month of 30 days. The English blank before &quot;!&quot; is a slip of the original: translate as the other refusal of a wrong date.</extracomment>
        <translation>Veuillez sélectionner un jour ou un mois valide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmVestralNo</name>
    <message>
        <source>Your Vestral Number</source>
        <extracomment>Spoken name of the result text box.</extracomment>
        <translation>Votre Nombre Vestral</translation>
    </message>
    <message>
        <source>Your Vestral Number and what it tells about your mind</source>
        <translation>Votre Nombre Vestral et ce qu&apos;il révèle de votre esprit</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button that returns to the input window; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Spoken name of the Back button.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Return to the entry of names and birth date</source>
        <translation>Revient à la saisie des noms et de la date de naissance</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>&amp;Copier l&apos;interprétation</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>&amp;Enregistrer l&apos;interprétation sous...</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>Im&amp;primer l&apos;interprétation...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, Ctrl+P prints it; the reading&apos;s context menu offers the same</source>
        <translation>Ctrl+Maj+C copie l&apos;interprétation, Ctrl+S l&apos;enregistre en texte ou en PDF, Ctrl+P l&apos;imprime&#xa0;; le menu contextuel de l&apos;interprétation propose les mêmes commandes</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <extracomment>Command of the reading&apos;s context menu, after Print Reading...; &amp; marks the access key.</extracomment>
        <translation>Aperç&amp;u avant impression...</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the two lines. &quot;There maybe&quot; is a slip for &quot;There may be&quot;.</extracomment>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Text of the message to the friend until the sender writes one.</extracomment>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l&apos;adresse e-mail de votre ami</translation>
    </message>
</context>
</TS>
