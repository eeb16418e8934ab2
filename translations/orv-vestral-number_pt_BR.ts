<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Banners</name>
    <message>
        <source>The most popular online discussion board. The best numerology resource. Visit %1 Now</source>
        <extracomment>Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines. %1 is the forum&apos;s host name.</extracomment>
        <translation>O fórum de discussão online mais popular. O melhor site de numerologia. Visite %1 agora</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visite %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Abre a página inicial no seu navegador</translation>
    </message>
    <message>
        <source>Co-brand this software</source>
        <translation>Coloque sua marca neste software</translation>
    </message>
    <message>
        <source>Opens the co-branding offer page in your web browser</source>
        <translation>Abre no seu navegador a página da oferta de marca compartilhada</translation>
    </message>
    <message>
        <source>Home business opportunity</source>
        <translation>Oportunidade de negócio em casa</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Abre no seu navegador a página da oferta de software com a sua marca</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines). &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. &quot;Help&quot; is the Help menu.</extracomment>
        <translation>Coloque a marca do seu site neste software. Aumente a fidelidade e o tráfego do seu site. Ponha aqui o nome &amp;&amp; o link do site. Mais detalhes em “Ajuda”. Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).</extracomment>
        <translation>Oportunidade de negócio em casa. Abra seu negócio na internet e ganhe dinheiro online. Tenha este software com a marca do seu site. Clique aqui e saiba mais.</translation>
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
        <translation>a data “%1” não está no formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the year %1 lies outside %2 to %3</source>
        <translation>o ano %1 está fora do intervalo de %2 a %3</translation>
    </message>
    <message>
        <source>Finds the Vestral Number of a first name and a birth day.
Without options it opens the program&apos;s window.</source>
        <translation>Descobre o Número Vestral a partir de um primeiro nome e de uma data de nascimento.
Sem opções, abre a janela do programa.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>With --reading, prints only the number.</source>
        <translation>Com --reading, exibe apenas o número.</translation>
    </message>
    <message>
        <source>The first name, as typed into the window.</source>
        <translation>O primeiro nome, tal como é digitado na janela.</translation>
    </message>
    <message>
        <source>The birth date as YYYY-MM-DD, in the years %1 to %2.</source>
        <translation>A data de nascimento no formato YYYY-MM-DD, entre os anos %1 e %2.</translation>
    </message>
    <message>
        <source>--reading needs a first name and a date</source>
        <translation>--reading precisa de um primeiro nome e de uma data</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--number goes with --reading</source>
        <translation>--number só pode ser usado com --reading</translation>
    </message>
    <message>
        <source>a graphical session is needed to show the window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>é necessária uma sessão gráfica para mostrar a janela (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the reason the system gives, such as a full disk</extracomment>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>First line of --help; %1 is the program&apos;s name. OPTION stays as it is.</extracomment>
        <translation>Uso: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>  or:  %1 [--number] --reading FIRSTNAME YYYY-MM-DD</source>
        <extracomment>Second line of --help, aligned under the first; %1 is the program&apos;s name. The option names and FIRSTNAME YYYY-MM-DD stay as they are.</extracomment>
        <translation> ou: %1 [--number] --reading FIRSTNAME YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Prints the Vestral Number and its reading instead of opening the window.</source>
        <extracomment>Description of --reading in --help, up to about 150 characters; wrapped at the terminal&apos;s 80 columns</extracomment>
        <translation>Exibe o Número Vestral e sua interpretação em vez de abrir a janela.</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, such as -style NAME,
-platform NAME, -reverse and -session ID.</source>
        <extracomment>In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are</extracomment>
        <translation>A janela também aceita as opções padrão do Qt, como -style NAME,
-platform NAME, -reverse e -session ID.</translation>
    </message>
    <message>
        <source>Report bugs to: &lt;%1&gt;</source>
        <extracomment>Closing lines of --help; %1 is a web address</extracomment>
        <translation>Relatos de erros: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Orv Vestral Number home page: &lt;%1&gt;</source>
        <extracomment>Closing line of --help; %1 is the program&apos;s web address</extracomment>
        <translation>Página inicial do Orv Vestral Number: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.</source>
        <extracomment>--version, the licence line; the address stays as it is</extracomment>
        <translation>Licença: MIT &lt;https://opensource.org/licenses/MIT&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <extracomment>--version, the line after the licence</extracomment>
        <translation>Este é um software livre: pode ser modificado e redistribuído.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>--version, the last line</extracomment>
        <translation>NÃO HÁ GARANTIA, na medida permitida pela lei.</translation>
    </message>
    <message>
        <source>cannot show the window: the graphical session (%1) cannot be opened</source>
        <extracomment>The one line when the window cannot start; %1 names the variables or options that name the session, such as &quot;DISPLAY=:0&quot;. Lower case, no final full stop, as the other messages of the command line</extracomment>
        <translation>não é possível mostrar a janela: a sessão gráfica (%1) não pode ser aberta</translation>
    </message>
    <message>
        <source>unexpected value in &apos;%1&apos;</source>
        <extracomment>%1 is an option of the program&apos;s as typed with a value after &apos;=&apos;, such as --reading=JOHN</extracomment>
        <translation>valor inesperado em “%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed, dashes included</extracomment>
        <translation>opção desconhecida “%1”</translation>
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
        <translation>Interpretação</translation>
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
        <translation>Salvar interpretação como</translation>
    </message>
    <message>
        <source>The reading could not be saved as &quot;%1&quot;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason the system gave</extracomment>
        <translation>Não foi possível salvar a interpretação em “%1”.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Reading</source>
        <extracomment>the caption of the print dialog</extracomment>
        <translation>Imprimir interpretação</translation>
    </message>
    <message>
        <source>The reading could not be printed to &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the file printed into</extracomment>
        <translation>Não foi possível imprimir a interpretação em “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <extracomment>%1 is the file</extracomment>
        <translation>“%1” já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Made with %1 %2 on %3</source>
        <extracomment>the footer of a printed or saved reading; %1 is the program&apos;s name, %2 its version, %3 the day the page was made in the long date format. One line at the foot of the page.</extracomment>
        <translation>Criado com %1 %2 em %3</translation>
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
        <translation>Não foi possível imprimir a interpretação em “%1”.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>the caption of the print preview window</extracomment>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works.</source>
        <extracomment>Introduction of the result text, between the number and the reading. &quot;the lays a map&quot; is a slip for &quot;lays out a map&quot;: translate what it means.</extracomment>
        <translation>O Número Vestral revela o seu jeito particular de pensar. Este número descreve sua capacidade lógica e traça um mapa de como a sua mente funciona.</translation>
    </message>
    <message>
        <source>You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view things from a different point of view that doesn&apos;t match that of others. You think to the point and don&apos;t accommodate for a contingency plan. You do not like others pointing out your mistakes. You fight till the end and do not give up.</source>
        <extracomment>Reading of the Vestral Number 1, shown in the result window.</extracomment>
        <translation>Você não copia ideias: seu pensamento é inovador. Não costuma dar ouvidos às ideias dos outros. Enxerga as coisas de um ponto de vista diferente, que não coincide com o de mais ninguém. Seu raciocínio vai direto ao ponto e não deixa espaço para um plano B. Não gosta que apontem os seus erros. Luta até o fim e não desiste.</translation>
    </message>
    <message>
        <source>You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer to interact with others, thinking and creating together before coming to a final decision. You may be a dreamer but have strong intuitive powers. Others may easily influence you.</source>
        <extracomment>Reading of the Vestral Number 2, shown in the result window.</extracomment>
        <translation>Você pensa com muito cuidado e encontra para os problemas as soluções que melhor atendem a todos. Prefere interagir com os outros, pensando e criando em conjunto antes de chegar a uma decisão final. Pode ter uma alma sonhadora, mas possui um forte poder de intuição. Você pode se deixar influenciar facilmente pelos outros.</translation>
    </message>
    <message>
        <source>You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition than think logically. You are very emotional and take things to heart very easily. You come with the best solutions but your mind is generally full of ten different ideas at the same time.</source>
        <extracomment>Reading of the Vestral Number 3, shown in the result window.</extracomment>
        <translation>Você tem uma natureza criativa. Dizem que seu pensamento é profundo. Confia mais na sua intuição do que no raciocínio lógico. Suas emoções são intensas e você leva as coisas a peito com muita facilidade. Chega às melhores soluções, mas em geral sua mente está cheia de dez ideias diferentes ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, the tried and true. You have an organized and orderly way of thinking and very practical. You are good at planning and organizing. But sometimes may be a bit too rigid.</source>
        <extracomment>Reading of the Vestral Number 4, shown in the result window.</extracomment>
        <translation>Ideias diferentes vagueiam pela sua mente. Mas o seu pensamento é metódico. Você fica com o que funciona, com o que já foi testado e aprovado. Seu modo de pensar é organizado, ordenado e muito prático. Você tem talento para planejar e organizar. Mas, às vezes, pode pecar pelo excesso de rigidez.</translation>
    </message>
    <message>
        <source>You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas and ready to take risks needed to implement your thoughts. You are able to adapt your way of thinking according to the situation, changing with the times and circumstances. You have a very quick and able mind.</source>
        <extracomment>Reading of the Vestral Number 5, shown in the result window.</extracomment>
        <translation>Seu pensamento é espontâneo e pouco convencional. Sua cabeça vive repleta de ideias novas e originais, e você não hesita em correr os riscos necessários para colocá-las em prática. Consegue adaptar seu modo de pensar a cada situação, mudando conforme os tempos e as circunstâncias. Sua mente é muito ágil e capaz.</translation>
    </message>
    <message>
        <source>You often lose concentration, focusing solely on details and what needs to be done. You do not look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do not give much thought to the secondary parts and just concentrate on the primary parts of any problem.</source>
        <extracomment>Reading of the Vestral Number 6, shown in the result window.</extracomment>
        <translation>Você costuma perder a concentração, focando apenas nos detalhes e no que precisa ser feito. Não olha para o quadro geral. Seu pensamento é sensível e emotivo. Você é uma pessoa prática, mas não dá muita atenção aos aspectos secundários e se concentra só nos pontos principais de qualquer problema.</translation>
    </message>
    <message>
        <source>You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to understand and know the situation completely.  You are good at analyzing situations and finding the correct answers. You are a perfectionist. You have great grasping power and analytical approach that will take you towards success.</source>
        <extracomment>Reading of the Vestral Number 7, shown in the result window. The double blanks need not be kept.</extracomment>
        <translation>Seu modo de pensar é profundamente analítico. Respostas vagas nunca bastam para você: quer entender e conhecer a situação por completo. Tem facilidade para analisar situações e encontrar as respostas certas. É perfeccionista. Sua grande capacidade de compreensão e sua abordagem analítica vão levar você ao sucesso.</translation>
    </message>
    <message>
        <source>You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.</source>
        <extracomment>Reading of the Vestral Number 8, shown in the result window. &quot;impatient an irrational&quot; means &quot;impatient and irrational&quot;.</extracomment>
        <translation>Sua mente é rápida e sempre busca o quadro geral. Você evita detalhes irrelevantes e deixa que os outros cuidem dessas questões. Compreende as coisas com rapidez e facilidade, e muitas vezes se frustra com quem não consegue ver o que você vê. Às vezes pode ser impaciente e irracional, mas sabe cuidar muito bem de si. Você é uma pessoa visionária e cheia de ideias.</translation>
    </message>
    <message>
        <source>You want this world to be a place where equality and peace go hand in hand. You are full of compassion and understanding. You are more spiritual than rational. Your intuition is very strong. You have clear idea of the big picture and understand how everything fits in.</source>
        <extracomment>Reading of the Vestral Number 9, shown in the result window.</extracomment>
        <translation>Você quer que este mundo seja um lugar onde a igualdade e a paz caminhem de mãos dadas. Tem muita compaixão e compreensão. É mais espiritual do que racional. Sua intuição é muito forte. Tem uma ideia clara do quadro geral e entende como cada coisa se encaixa nele.</translation>
    </message>
    <message>
        <source>You are creative, innovative and will shine in which field you wish get into. brightly. You can express yourself and share your thoughts with others, combining teamwork and excellent ideas. You may have no idea about your dynamic nature. You are spiritually inclined but may not realize it that easily.</source>
        <extracomment>Reading of the Vestral Number 11, shown in the result window. &quot;will shine in which field you wish get into. brightly.&quot; means &quot;will shine brightly in whichever field you choose&quot;.</extracomment>
        <translation>Você tem criatividade e espírito inovador, e vai brilhar intensamente em qualquer área que escolher. Sabe se expressar e compartilhar seus pensamentos com os outros, unindo trabalho em equipe e ideias excelentes. Talvez nem imagine o quanto a sua natureza é dinâmica. Tem inclinação espiritual, mas pode não perceber isso com tanta facilidade.</translation>
    </message>
    <message>
        <source>You combine the methodology of the Number Four with the dreams of the Number Two. You are a dreamer and thinker. You can look at the big picture as well the details. You can not only dream big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get premonitions.</source>
        <extracomment>Reading of the Vestral Number 22, shown in the result window.</extracomment>
        <translation>Você une o método do Número Quatro aos sonhos do Número Dois. É alguém que sonha e que pensa. Consegue enxergar o quadro geral e também os detalhes. Não só sonha alto, como também trabalha duro para construir os alicerces das suas ideias. Sua intuição é muito aguçada e você pode ter premonições.</translation>
    </message>
    <message>
        <source>Your Vestral Number is: %1</source>
        <extracomment>First line of the result window; %1 is the number (1 to 9, 11 or 22).</extracomment>
        <translation>Seu Número Vestral é: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your Vestral Number you can understand how your mind works in different life&apos;s situations. This software thus helps you in understanding your whole personality, your level of intelligence and your ability to think logically.</source>
        <extracomment>The about box&apos;s description; word-wrapped in a box of about 385 x 77 pixels (five lines). Keep the product name &quot;Orv Vestral Number&quot; as it is.</extracomment>
        <translation>O Orv Vestral Number ajuda você a conhecer melhor sua própria atitude mental. Estudando seu Número Vestral, você entende como sua mente funciona nas diversas situações da vida. Assim, o programa ajuda você a compreender toda a sua personalidade, seu nível de inteligência e sua capacidade de pensar com lógica.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).</extracomment>
        <translation>Oportunidade de negócio em casa. Abra seu negócio na internet e ganhe dinheiro online. Tenha este software com a marca do seu site. </translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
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
        <translation>Fecha a janela Sobre</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.</extracomment>
        <translation>Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Fully branded software: more details</source>
        <translation>Software com a sua marca: mais detalhes</translation>
    </message>
    <message>
        <source>Opens the full-branding offer page in your web browser</source>
        <translation>Abre no seu navegador a página da oferta de software com a sua marca</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Link in the about box; %1 is the forum&apos;s host name. At most about 270 pixels wide, one line.</extracomment>
        <translation>Clique aqui para visitar %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visite %1</translation>
    </message>
    <message>
        <source>Opens the home page in your web browser</source>
        <translation>Abre a página inicial no seu navegador</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Part of the Refer A Friend form</source>
        <translation>Parte do formulário “Indique um amigo”</translation>
    </message>
    <message>
        <source>Programs like this one can be created and maintained only with your support. The best way to support us is to visit %1 regularly and take part in its discussions and other activities.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Programas como este só podem ser criados e mantidos com o seu apoio. A melhor forma de nos apoiar é visitar %1 com frequência e participar das discussões e de outras atividades.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. We cannot support and maintain these programs without your regular visits.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>Visite %1 com frequência e apoie o fórum participando das discussões e atividades. Sem as suas visitas regulares, não conseguimos dar suporte a estes programas nem mantê-los.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on numerology. Please help us develop and maintain this program by visiting it regularly.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 é um fórum de discussão online e gratuito sobre numerologia. Ajude-nos a desenvolver e manter este programa visitando o fórum com frequência.</translation>
    </message>
    <message>
        <source>%1 needs your help. Visiting it regularly and taking part in its discussions and activities helps us maintain it and develop more programs like this one.</source>
        <extracomment>Appeal on the exit screen; %1 is the forum&apos;s host name. At most four lines in the box.</extracomment>
        <translation>%1 precisa da sua ajuda. Visitar o fórum com frequência e participar das discussões e atividades nos ajuda a mantê-lo e a criar mais programas como este.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>Large button on the exit screen; %1 is the forum&apos;s host name. One line of about 479 pixels in 14 pt.</extracomment>
        <translation>Visite %1 agora!</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>Spoken name of a link; %1 is the forum&apos;s host name.</extracomment>
        <translation>Visite %1</translation>
    </message>
    <message>
        <source>Opens the forum&apos;s home page in your web browser</source>
        <translation>Abre a página inicial do fórum no seu navegador</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Caption of the referral form&apos;s frame; bold, one line of about 470 pixels.</extracomment>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button of the referral form; &amp; marks the access key. One bold line of about 225 pixels.</extracomment>
        <translation>&amp;Indique um amigo agora</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <extracomment>Spoken name of the Refer A Friend Now button.</extracomment>
        <translation>Indique um amigo agora</translation>
    </message>
    <message>
        <source>Opens the referral page in your web browser with the details you entered</source>
        <translation>Abre no seu navegador a página de indicação com os dados que você informou</translation>
    </message>
    <message>
        <source>A message to your friend</source>
        <translation>Uma mensagem para o seu amigo</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <extracomment>Caption of the right-hand frame; bold, one line of about 235 pixels.</extracomment>
        <translation>Baixe mais programas</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will also like our other programs: astrology, psychic, tarot, numerology and occult software, made with the same care as this one.

Download them today and share them with your friends.</source>
        <extracomment>Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. 

 starts a paragraph.</extracomment>
        <translation>Se você gostou deste programa, também vai gostar dos nossos outros programas de astrologia, vidência, tarô, numerologia e ocultismo, feitos com o mesmo carinho que este.

Baixe-os hoje mesmo e compartilhe com seus amigos.</translation>
    </message>
    <message>
        <source>See Our Complete Catalogue</source>
        <extracomment>Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.</extracomment>
        <translation>Veja nosso catálogo completo</translation>
    </message>
    <message>
        <source>See our complete catalogue</source>
        <translation>Veja nosso catálogo completo</translation>
    </message>
    <message>
        <source>Opens the catalogue of our programs in your web browser</source>
        <translation>Abre o catálogo dos nossos programas no seu navegador</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Informe endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Informe um endereço de e-mail válido</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <extracomment>Caption of the frame around the whole entry; bold, on one line of about 40 characters.</extracomment>
        <translation>Preencha os dados abaixo:</translation>
    </message>
    <message>
        <source>First Name</source>
        <extracomment>Label above the first-name box; about 25 characters.</extracomment>
        <translation>Primeiro nome</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <extracomment>Label above the middle-name box; about 25 characters.</extracomment>
        <translation>Nome do meio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <extracomment>Label above the last-name box; about 25 characters.</extracomment>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Letters you type are written in capitals</source>
        <extracomment>Spoken by a screen reader for each name box.</extracomment>
        <translation>As letras digitadas aparecem em maiúsculas</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Caption of the frame around the birth-date lists and Next; bold, about 40 characters.</extracomment>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Month of your birth date</source>
        <translation>Mês da sua data de nascimento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Day of the month of your birth date</source>
        <translation>Dia do mês da sua data de nascimento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>Year of your birth date</source>
        <translation>Ano da sua data de nascimento</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button and File menu item that show the result; &amp; marks the access key. Button about 20 characters.</extracomment>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the Next button.</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Check the entry and show your Vestral Number</source>
        <translation>Confere os dados informados e mostra o seu Número Vestral</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button and File menu item that close the window; &amp; marks the access key.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken name of the Exit button.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close the program&apos;s main window</source>
        <translation>Fecha a janela principal do programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item; &amp; marks the access key, unique in the Help menu.</extracomment>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>Menu bar command that opens the donation page; &amp; marks the access key, unique in the menu bar.</extracomment>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>Greyed menu bar command; &amp; marks the access key, unique in the menu bar. The menu bar is 427 pixels wide: all four titles together must fit on one line.</extracomment>
        <translation>Ganhar dinheiro &amp;online</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Informe seu primeiro nome</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Informe seu sobrenome</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Selecione o dia da sua data de nascimento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Selecione seu mês de nascimento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Selecione seu ano de nascimento</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Refusal of a February day the year lacks.</extracomment>
        <translation>Selecione um dia ou mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Refusal of day 31 in a month of 30 days. The English blank before &quot;!&quot; is a slip of the original: translate as the other refusal of a wrong date.</extracomment>
        <translation>Selecione um dia ou mês válido!</translation>
    </message>
</context>
<context>
    <name>frmVestralNo</name>
    <message>
        <source>Your Vestral Number</source>
        <extracomment>Spoken name of the result text box.</extracomment>
        <translation>Seu Número Vestral</translation>
    </message>
    <message>
        <source>Your Vestral Number and what it tells about your mind</source>
        <translation>Seu Número Vestral e o que ele revela sobre a sua mente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button that returns to the input window; &amp; marks the access key. About 10 characters.</extracomment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Spoken name of the Back button.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Return to the entry of names and birth date</source>
        <translation>Volta ao preenchimento dos nomes e da data de nascimento</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>Copiar i&amp;nterpretação</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>&amp;Salvar interpretação como...</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>&amp;Imprimir interpretação...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, Ctrl+P prints it; the reading&apos;s context menu offers the same</source>
        <translation>Ctrl+Shift+C copia a interpretação, Ctrl+S a salva como texto ou PDF e Ctrl+P a imprime; o menu de contexto da interpretação oferece as mesmas opções</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <extracomment>Command of the reading&apos;s context menu, after Print Reading...; &amp; marks the access key.</extracomment>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the two lines. &quot;There maybe&quot; is a slip for &quot;There may be&quot;.</extracomment>
        <translation>Talvez haja uma atualização disponível para este software.<byte value="xd"/>Deseja verificar se há uma atualização?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Seu endereço de e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Text of the message to the friend until the sender writes one.</extracomment>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.</extracomment>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Informe seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Informe seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escreva sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Informe o nome do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Informe o e-mail do seu amigo</translation>
    </message>
</context>
</TS>
