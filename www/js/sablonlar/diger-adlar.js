// Further given names the masking knows: lower-case Turkish, compiled by the project; they count
// as names only with other evidence (a cue, a surname, a known name beside them).

function liste(x) { return x.split(" "); }

export const DIGER_ADLAR = liste(
  "abbas abbascan abbashan abdi abdican abdihan abdulbaki abdulbari abdulbasit abdulcabbar abdulcelil abdulfettah " +
  "abdulgaffar abdulgafur abdulhadi abdulhakim abdulhalik abdulhalim abdulhamit abdulkahhar abdulkuddüs " +
  "abdullatif abdulmecit abdulmelik abdulmennan abdulmuttalip abdulnasır abdulrahman abdulsamed abdulsettar " +
  "abdulvahap abdulvahit abdulvehap abdurrahim abdurrauf abdurrezak abdussamet abdusselam abdülaziz abdülbaki " +
  "abdülgani abdülhakim abdülhalim abdülkadir abdülkerim abdüllatif abdülmelik abdülselam abdülvahap abdülvahit " +
  "abdürrezzak abid abidcan abide abidenaz abidenur abidesu abidhan abidin abidincan abidinhan abit abitcan " +
  "abithan abuzer abuzercan abuzerhan acarcan acarhan ada adaletnaz adaletnur adaletsu adilcan adilhan adnancan " +
  "adnanhan adviye adviyenaz adviyenur adviyesu afetnaz afetnur afetsu afif afife afifenaz afifenur afifesu afşin " +
  "afşincan afşinhan agah agahcan ağah ağça ağçanaz ağçanur ağçasu ahad ahmed ahmethan ahsencan ahsenhan ahu " +
  "ahunaz ahunur ahusu akan akancan akanhan akasyanaz akasyanur akasyasu akay akaycan akayhan akbaş akbaşcan " +
  "akbaşhan akbulut akça akgül akgün akgüncan akgünhan akın akıncan akınhan akkız akman akmancan akmanhan aksel " +
  "akselcan akselhan aksoy aksu aktan aktancan aktanhan aktolga aktuğ aktuğcan aktuğhan alaaddin alaeddin " +
  "alaettin alara alaranaz alaranur alarasu alattin alaz alaznaz alaznur alazsu alemdar alevnaz alevnur alevsu " +
  "aleyna aleynanaz aleynanur aleynasu alim alimcan alime alimenaz alimenur alimesu alimhan alipaşa alişan aliye " +
  "alkan alkancan alkanhan alkım alkın alkıncan alkınhan alköz alközcan alközhan almila almilacan almilahan " +
  "almina alminanaz alminanur alminasu alp alpagu alpaslan alpaycan alpayhan alpercan alperen alperenhan alperhan " +
  "alpertunga alphan alptekin altan altancan altanhan altay altaycan altayhan altemur altınay alver alvercan " +
  "alverhan alyanaz alyanur alyasu amber amil amilcan amilhan amine aminenaz aminenur aminesu amir amircan " +
  "amirhan anıl anılcan anılhan anılnaz anılnur anılsu apaydın aral aralcan aralhan aras arascan arashan arcan " +
  "arda ardahan ardıl ardılcan ardılhan arel arhan arıkan arıkancan arıkanhan arın arif arifcan arife arifenaz " +
  "arifenur arifesu arifhan arkın arkıncan arkınhan arman armancan armanhan arsal arsalcan arsalhan arslan " +
  "arslanbek artun artuncan artunhan arya aryanaz aryanur aryasu arzu arzum arzunaz arzunur asena asenanaz " +
  "asenanur asenasu asım asımcan asımhan asilnaz asilnur asilsu asiman asiye asiyenaz asiyenur asiyesu aslan " +
  "aslanhan aslansu aslıhan aslınur asli aslinaz aslinur aslisu asude asudecan asudehan asudenaz asudenur asudesu " +
  "asuman asumangül asumansu asya asyanaz asyanur asyasu aşır aşırcan aşırhan aşkım aşkımnaz aşkımnur aşkımsu " +
  "aşkın ataberk atacan atahan ataman atamancan atamanhan ataullah atay ataycan atayhan ateş atıf atik atikcan " +
  "atike atikhan atillacan atillahan atiye atiyenaz atiyenur atiyesu atlas atlıhan avşar avşarcan avşarhan " +
  "avşarnaz avşarnur avşarsu ay ayan ayaz aybala aybalanaz aybalanur aybalasu aybarscan aybarshan aybeg aybegnaz " +
  "aybegnur aybegsu ayben aybeniz ayberk ayberkcan ayberkhan aybige aybigenaz aybigenur aybigesu aybike aybikenaz " +
  "aybikenur aybikesu aybüke aybükenaz aybükenur aybükesu ayce aycil aycilnaz aycilnur aycilsu ayça ayçan ayçanaz " +
  "ayçansu ayçanur ayçasu ayçe ayçin ayçinsu ayda aydan aydanaz aydansu aydanur aydasu aydemir aydeniz aydın " +
  "aydil aydilek aydilnaz aydilnur aydilsu aydoğan aydoğdu ayetullah ayfen ayfensu ayfernaz ayfernur ayfersu " +
  "aygen aygensu aygil aygilnaz aygilnur aygilsu aygöl aygölnaz aygölnur aygölsu aygün aygüncan aygünhan aygünsu " +
  "ayhansu aykan aykancan aykanhan aykız aykıznaz aykıznur aykızsu aykutcan aykuthan aylan aylanaz aylansu " +
  "aylanur aylasu aylay aylinsu ayliz ayliznaz ayliznur aylizsu aymelek aynaz aynil aynilnaz aynilnur aynilsu " +
  "aynisa aynisanaz aynisanur aynisasu ayperi ayperinaz ayperinur ayperisu aysan aysansu ayseli ayselinaz " +
  "ayselinur ayselisu ayselnaz ayselnur ayselsu aysema aysemanaz aysemanur aysemasu aysen aysena aysensu ayseren " +
  "aysevil aysım aysımnaz aysımnur aysımsu aysima aysimanaz aysimanur aysimasu aysuna aysunanaz aysunanur " +
  "aysunasu aysunsu ayşan ayşansu ayşem ayşemnaz ayşemnur ayşemsu ayşensu ayşıl ayşılnaz ayşılnur ayşılsu ayşim " +
  "ayşimnaz ayşimnur ayşimsu ayşin ayşinsu aytaçcan aytaçhan aytaçnaz aytaçnur aytaçsu aytan aytansu aytekin " +
  "aytene aytenenaz aytenenur aytenesu aytensu aytuğ aytuğcan aytuğhan aytunç aytunçnaz aytunçnur aytunçsu " +
  "aytülnaz aytülnur aytülsu ayvaz ayvazcan ayvazhan ayyüce ayyücenaz ayyücenur ayyücesu ayzer ayzernaz ayzernur " +
  "ayzersu ayzin ayzinsu azade azadenaz azadenur azadesu azat azatcan azathan azer azercan azerhan azime azimenaz " +
  "azimenur azimesu aziz azize azizenaz azizenur azizesu azmi azmican azmihan azra azranaz azranur azrasu bade " +
  "badenaz badenur badesu baha bahacan bahadır bahaettin bahahan bahar baharnaz baharnur baharsu bahri bahriye " +
  "bahşende baki bakican bakihan bakiye bakiyenaz bakiyenur bakiyesu balamir balca balkan balkancan balkanhan " +
  "banu banunaz banunur banusu barın barış barkın barkıncan barkınhan barlas barlascan barlashan bartu bartucan " +
  "bartuhan basak basaknaz basaknur basaksu basri basrican basrihan başaknaz başaknur başaksu başar başarcan " +
  "başarhan batıkan battal batucan baturalp bayezit baykal baykalcan baykalhan baykan baykancan baykanhan baykara " +
  "bayram baysal baysalcan baysalhan baytekin bedia bedianaz bedianur bediasu bedii bediican bediihan bedirhan " +
  "bediye bediyenaz bediyenur bediyesu bedrettin bedri begüm begümnaz begümnur begümsu behçetcan behçethan behire " +
  "behirenaz behirenur behiresu behiye behiyenaz behiyenur behiyesu behlül behlülcan behlülhan behram behramcan " +
  "behramhan behzat bekircan bekirhan belen belencan belenhan belgin belginsu belkıs belkısnaz belkısnur belma " +
  "benan benansu benay benaynaz benaynur benaysu bengi benginaz benginur bengisu bengünaz bengünur bengüsu benli " +
  "benlinaz benlinur benlisu benna bennanaz bennanur bennasu bennur berçem berçemnaz berçemnur berçemsu berçin " +
  "berçinsu berdan berdansu beren berfin berfinsu berfu berfunaz berfunur berfusu beril berin berinsu berivan " +
  "berjan berjansu berk berkcan berke berker berkercan berkerhan berkin berkincan berkinhan berkiz berkiznaz " +
  "berkiznur berkizsu berkman berkol berkolcan berkolhan berkut berkutcan berkuthan bernanaz bernanur bernasu " +
  "berra berraknaz berraknur berraksu berranaz berranur berrasu berrin berrinsu berşan berşansu besime besra " +
  "besranaz besranur besrasu bestenaz bestenur bestesu beşir beşircan beşirhan bettül bettülnaz bettülnur " +
  "bettülsu betülnaz betülnur betülsu beyazıt beyda beydanaz beydanur beydasu beyhan beyhansu beytullah beyzanaz " +
  "beyzanur beyzasu bigül bihternaz bihternur bihtersu bilalcan bilalhan bilge bilgen bilgenaz bilgensu bilgenur " +
  "bilgesu bilgincan bilginhan billurnaz billurnur binali binalican binalihan binay binaynaz binaynur binaysu " +
  "binnaz binnur birce bircenaz bircenur bircesu birnaz birol birolcan birolhan birsen birsensu birsu birtan " +
  "birtansu bişar bora boracan borahan boran boranaz borancan boranhan boranur borasu bozkurt buğra buğracan " +
  "buğrahan buket buketnaz buketnur buketsu bulut bulutcan buluthan burakcan burcunaz burcunur burcusu burçak " +
  "burçaknaz burçaknur burçaksu burçincan burçinhan burçinsu burhan burhanettin burkay burkaycan burkayhan buse " +
  "busenaz busenur busesu bükre bükrenaz bükrenur bükresu büşranaz büşranur büşrasu cafercan caferhan caferi " +
  "caferican caferihan cahitcan cahithan can canan canansu canay canaynaz canaynur canaysu canberk candan " +
  "candansu candaş candaşcan candaşhan canel canelcan canelhan canercan canerhan canfeza cangül canımnaz canımnur " +
  "canımsu cankut cankutcan cankuthan canpolat canselnaz canselnur canselsu cansev cansevnaz cansevnur cansevsu " +
  "cansın cansıncan cansınhan cansınsu cantürk cavidan cavit celal celalcan celalhan celil cem cemalcan cemil " +
  "cemilcan cemile cemilenaz cemilenur cemilesu cemilhan cemre cemrenaz cemrenur cemresu cemşit cemşitcan " +
  "cemşithan cengiz cengizcan cenk cennet cennetnaz cennetnur cennetsu ceren cerensu cevahir cevhercan cevherhan " +
  "cevriye ceyda ceydanaz ceydanur ceydasu ceyhan ceyhansu ceyla ceylan ceylanaz ceylansu ceylanur ceylasu ceylin " +
  "ceylinsu cezmi cezmican cezmihan cihan cihangir cihangül cihansu civan civancan civanhan coşkun coşkuncan " +
  "coşkunhan cumhurcan cumhurhan cüneytcan cüneythan çağan çağancan çağanhan çağdaşcan çağdaşhan çağhan çağla " +
  "çağlanaz çağlanur çağlar çağlarcan çağlarhan çağlasu çağrı çağrıcan çağrıhan çelebi çelebican çelebihan çetin " +
  "çetincan çetinhan çetinkaya çınar çiçeknaz çiçeknur çiçeksu çiğdemnaz çiğdemnur çiğdemsu çoşkun daghan dağhan " +
  "dalya dalyanaz dalyanur dalyasu damla damlanaz damlanur damlasu dane danenaz danenur danesu danyal danyalcan " +
  "danyalhan davutcan davuthan defne defnenaz defnenur defnesu defneşah demetnaz demetnur demetsu demircan " +
  "demirel demirkan deniz denizcan denizhan deren derin derinsu derviş dervişcan derya deryanaz deryanur deryasu " +
  "destenaz destenur destesu devrimnaz devrimnur devrimsu dicle diclenaz diclenur diclesu didar didarnaz didarnur " +
  "didarsu didem didemnaz didemnur didemsu dila dilanaz dilansu dilanur dilaranaz dilaranur dilarasu dilasu " +
  "dilaver dilaynaz dilaynur dilaysu dilbaz dilbaznaz dilbaznur dilbazsu dilber dilbernaz dilbernur dilbersu " +
  "dilek dileknaz dileknur dileksu dilem dilemnaz dilemnur dilemsu dilfeza dilges dilgesnaz dilgesnur dilhan " +
  "dilhansu dilhun dilhunsu dilnaz dilnur dilsu dilşad dilşadnaz dilşadnur dilşadsu dilşah dilşahnaz dilşahnur " +
  "dilşahsu dilşen dilşensu dilvin dilvinsu dilyar dilyarnaz dilyarnur dilyarsu dinçer dinçercan dinçerhan " +
  "dirimnaz dirimnur dirimsu doğacan doğaç doğaçcan doğaçhan doğahan doğan doğancan doğu doğuhan doğuş doğuşcan " +
  "doğuşhan doruk dorukan dorukhan dostcan dosthan döndünaz döndünur döndüsu döne dönenaz dönenur dönesu dönüşnaz " +
  "dönüşnur dönüşsu dudu dudunaz dudunur duha duhan duhanaz duhanur duhasu durancan duranhan durdu durducan " +
  "durduhan durişehvar durmuşcan durmuşhan durna durnanaz durnanur durnasu dursun dursuncan dursunhan duru " +
  "durunaz durunur durusu duygunaz duygunur dürriye ebrarnaz ebrarnur ebrarsu ebrunaz ebrunur ece ecegül ecem " +
  "ecemnaz ecemnur ecemsu ecenaz ecenur ecesu ecevit ecevitcan ecevithan ecrin ecrinsu eda edanaz edanur edasu " +
  "edibe edibenaz edibenur edibesu edip edipcan ediphan efdal efdalcan efdalhan efe efekan efkan eflin eflinsu " +
  "efnan efnansu ege egehan egemen egemencan egemenhan ekin ekmel ekmelcan ekmelhan ekremcan ekremhan ela elanaz " +
  "elasu elçim elçimnaz elçimnur elçimsu elçin elçinsu elfide elfidenaz elfidenur elfidesu elfin elfinsu elgin " +
  "elgincan elginhan elgiz elgiznaz elgiznur elgizsu elifcan elifgül elifnaz elifnur elifsu elis elisanaz " +
  "elisanur elisasu elisnaz elisnur eliz eliza elizanaz elizanur elizasu elmasnaz elmasnur elvan elvansu elvida " +
  "elvidanaz elvidanur elvidasu elvinsu emel emelnaz emelnur emelsu emincan eminenaz eminenur eminesu eminhan " +
  "emircan emire emirenaz emirenur emiresu emrecan emrehan emsalnaz emsalnur emsalsu endam endamnaz endamnur " +
  "endamsu ender endercan enderhan enescan eneshan engin engincan enginhan enis enise enisenaz enisenur enisesu " +
  "ensar ensarcan ensarhan ercüment erdalcan erdalhan erdem erdemcan erdemhan erdi erdican erdihan erdinçcan " +
  "erdinçhan eren erenalp erencan erenhan erez erezcan erezhan ergin ergincan erginhan ergun erguncan ergunhan " +
  "erinç erinçcan erinçhan erkan erkancan erkanhan erkin erkincan erkinhan ermancan ermanhan erol erolcan erolhan " +
  "ersan ersancan ersanhan ersel erselcan erselhan ersin ersincan ersinhan ertancan ertanhan ertekin ertem " +
  "ertemcan ertemhan ertuğ ertuğcan ertuğhan ertunç ertunçcan ertunçhan erva ervacan ervahan ervanaz ervanur " +
  "ervasu ervin ervincan ervinhan eryiğit esad esadcan esadhan esatcan esathan esengül esensu esilanaz esilanur " +
  "esilasu esin esinsu eslemnaz eslemnur eslemsu esma esmahan esmanaz esmasu esmernaz esmernur esmersu esna " +
  "esnanaz esnanur esnasu esranaz esranur esrasu esvet esvetnaz esvetnur esvetsu eşref eşrefcan eşrefhan evrencan " +
  "evrenhan eylemnaz eylemnur eylemsu eylülnaz eylülnur eylülsu eyşan eyşansu eyüpcan eyüphan ezel ezelcan " +
  "ezelhan ezgin ezginaz ezginsu ezginur ezgisu fadıl fadılcan fadılhan fadimenaz fadimenur fadimesu fahri " +
  "fahrican fahrihan fahriye faik faika faikanaz faikanur faikasu faikcan faikhan farukcan farukhan fatih " +
  "fatihcan fatmagül fatmanaz fatmasu fatoşnaz fatoşnur fatoşsu fazıl fazılcan fazılhan fehim fehimcan fehime " +
  "fehimenaz fehimenur fehimesu fehimhan fehmi fehmican fehmihan ferahnaz ferahnur ferahsu feray feraye ferayenaz " +
  "ferayenur ferayesu feraynaz feraynur feraysu ferda ferdağ ferdağnaz ferdağnur ferdağsu ferdanaz ferdane " +
  "ferdanur ferdasu ferdi ferdican ferdihan ferhan ferhunde feride feridenaz feridenur feridesu feriha ferihan " +
  "ferihanaz ferihanur ferihasu feritcan ferithan ferruh ferruhcan ferzan ferzansu fethi fethican fethihan " +
  "fethiye fethullah fettah fettahcan fevzi fevziye feyyaz feyyazcan feyyazhan feyyaznaz feyyaznur feyyazsu " +
  "feyzanaz feyzanur feyzasu feyzettin feyzi feyzican feyzihan fırat fidan fidansu figensu fikretcan fikrethan " +
  "fikrican fikrihan fikriye filiznaz filiznur filizsu firdevs firuze firuzenaz firuzenur firuzesu fuatcan " +
  "fuathan fulya fulyanaz fulyanur fulyasu funda fundanaz fundanur fundasu furkancan furkanhan füruzan füsun " +
  "füsunsu galipcan galiphan gamzenaz gamzenur gamzesu gayenaz gayenur gayesu gazanfer gazican gazihan gencay " +
  "gencaycan gencayhan gencer gizemnaz gizemnur gizemsu gonca goncanaz goncanur goncasu gökalp gökalpcan " +
  "gökalphan gökaycan gökayhan gökben gökbensu gökcan gökçe gökçen gökçenaz gökçensu gökçenur gökçesu gökdeniz " +
  "gökhun gökhuncan gökhunhan gökmen gökmencan gökmenhan göknur göksel gökselcan gökselhan göksu göksucan " +
  "göksuhan göktan göktancan göktanhan göktürk gönenç gönül gönülnaz gönülnur gönülsu görkem görkemnaz görkemnur " +
  "görkemsu gözde gözdenaz gözdenur gözdesu gül gülaynaz gülaynur gülaysu gülbahar gülbeden gülben gülbensu " +
  "gülbeyaz gülbige gülbin gülbinsu gülbiz gülbiznaz gülbiznur gülbizsu gülcansu gülcihan gülçinsu güldali güldem " +
  "gülden güldeniz güldensu gülder gülderen güldernaz güldernur güldersu güldeste gülece gülecenaz gülecenur " +
  "gülecesu güleda güledanaz güledanur güledasu gülefşan gülen gülendam güler gülernaz gülernur gülersu güleser " +
  "gülfem gülfemnaz gülfemnur gülfemsu gülfer gülfeza gülfidan gülgez gülgeznaz gülgeznur gülgezsu gülgün " +
  "gülgünsu gülhan gülhanım gülhansu gülin gülinsu gülistan gülişen güliz güliznaz güliznur gülizsu güllizar " +
  "güllü güllünaz güllünur güllüsu gülnar gülnarnaz gülnarnur gülnarsu gülnaz gülnazlı gülnihal gülperi gülriz " +
  "gülriznaz gülriznur gülrizsu gülru gülrunaz gülrunur gülrusu gülsema gülsen gülsena gülsensu gülser gülseven " +
  "gülsevin gülsima gülsu gülsüm gülsümnaz gülsümnur gülsümsu gülsün gülşahnaz gülşahnur gülşahsu gülşan gülşansu " +
  "gülşeker gülşen gülşensu gültaç gültaçnaz gültaçnur gültaçsu gültekin gültensu gülümser gülüzar gülzade günay " +
  "günaynaz günaynur günaysu gündüz gündüznaz gündüznur gündüzsu güner günernaz günernur günersu güneş güneşnaz " +
  "güneşnur güneşsu güngör güngörnaz güngörnur güngörsu güniz güniznaz güniznur günizsu günnur günsel günseli " +
  "günselnaz günselnur günselsu güray güraycan gürayhan gürbüz gürbüzcan gürbüzhan gürcan gürhan gürkancan " +
  "gürkanhan gürolcan gürolhan gürsel gürselcan gürselhan gürsoy gürsu gürşat gürşatcan gürşathan güvencan " +
  "güvençcan güvençhan güvenhan güzide güzidenaz güzidenur güzidesu habib habibcan habibe habibenaz habibenur " +
  "habibesu habibhan habibullah hacernaz hacernur hacersu hacıcan hacıhan hadi hadican hadihan hafızcan hafızhan " +
  "hafize hafizenaz hafizenur hafizesu hafsa hafsanur hakan hakancan hakanhan hakkıcan hakkıhan hale halenaz " +
  "halenur halesu halide halidenaz halidenur halidesu halilcan halilhan halim halimcan halime halimenaz halimenur " +
  "halimesu halimhan halis haliscan halishan haluk halukcan halukhan hamdican hamdihan hamdiye hamdullah hami " +
  "hamican hamide hamidenaz hamidenur hamidesu hamihan hamit hamitcan hamithan hamiyet hamzacan hamzahan handan " +
  "handansu hanifenaz hanifenur hanifesu hanifi hanifican hanifihan hanzade harikanaz harikanur harikasu haruncan " +
  "harunhan hasancan hasanhan hasbi hasbican hasbihan hasbullah hasibe hasibenaz hasibenur hasibesu hasretnaz " +
  "hasretnur hasretsu haşim haşimcan haşimhan haşmet haşmetcan haşmethan hatem haticenaz haticenur haticesu hatun " +
  "havanur havvanaz havvanur havvasu hayalnaz hayalnur hayalsu hayat hayatican hayatihan haydarcan haydarhan " +
  "hayreddin hayrettin hayrullah hayrünnisa hazal hazalnaz hazalnur hazalsu hazar hazarcan hazarhan hediye " +
  "hediyenaz hediyenur hediyesu helen helensu helin helinsu hıdır hıdırcan hıdırhan hışam hışamcan hışamhan " +
  "hicran hicransu hidayet hikmet hikmetullah hilal hilalnaz hilalnur hilalsu hilay hilaynaz hilaynur hilaysu " +
  "hilmican hilmihan hilmiye hiranaz hirasu hulki hulkican hulkihan hulusican hulusihan hurşit hurşitcan " +
  "hurşithan hüdai hüdaican hüdaihan hülyanaz hülyanur hülyasu hüma hümanaz hümanur hümasu hüsnü hüsnücan " +
  "hüsnühan ılgın ılgınsu ıraz ıraznaz ıraznur ırazsu ırmaknaz ırmaknur ırmaksu ışık ışıl ışılnaz ışılnur ışılsu " +
  "idriscan idrishan ihsan ihsancan ihsanhan ikbalnaz ikbalnur ikbalsu ilay ilaydanaz ilaydanur ilaydasu ilbey " +
  "ilbeycan ilbeyhan ilgar ilgin ilginaz ilginur ilgisu ilhamican ilhamihan ilkancan ilkanhan ilkaynaz ilkaynur " +
  "ilkaysu ilke ilkercan ilkerhan ilkim ilkimnaz ilkimnur ilkimsu ilkincan ilkinhan ilsu ilteriş ilyascan " +
  "ilyashan imdatcan imdathan imran imrancan imranhan inci incinaz incinur incisu ipeknaz ipeknur ipeksu irem " +
  "iremnaz iremnur iremsu irfancan irfanhan irmaknaz irmaknur irmaksu isa isacan isahan ishak ishakcan ishakhan " +
  "islam islamcan islamhan ismailcan ismailhan ismet ismetcan ismethan işık işıl işılay işılaynaz işılaynur " +
  "işılaysu işılnaz işılnur işılsu işil işilnaz işilnur işilsu izzet izzetcan izzethan izzettin jale jalenaz " +
  "jalenur jalesu jülidenaz jülidenur jülidesu kaan kaanhan kademcan kademhan kader kadernaz kadernur kadersu " +
  "kadircan kadirhan kağan kamber kambercan kamberhan kamernaz kamernur kamersu kamil kamile kamilenaz kamilenur " +
  "kamilesu kamuran kanatcan kanathan karahan kasımcan kasımhan kayhan kayra kayrahan kayranaz kayranur kayrasu " +
  "kazımcan kazımhan kemal kemalcan kemalhan kenan kenancan kenanhan kerim kerimcan kerimhan kevsernaz kevsernur " +
  "kevsersu kezbansu kıvanç kıvançcan kıvançhan kıymet kıymetnaz kıymetnur kıymetsu kiraz kiraznaz kiraznur " +
  "kirazsu koraycan korayhan korhan korkut kubilay kudret kudretcan kudrethan kumru kumrunaz kumrunur kumsal " +
  "kuntay kuntaycan kuntayhan kutalmış kutaycan kutayhan kutlu kutlucan kutluhan kutlunaz kutlunur kuzey kuzeyhan " +
  "kübranaz kübranur kübrasu kürşatcan kürşathan lale lalenaz lalenur lalesu latif latifcan latife latifenaz " +
  "latifenur latifesu latifhan lavinya leman lemansu lerzan lerzansu leventcan leventhan leylanaz leylanur " +
  "leylasu linanaz linanur linasu lokman lütfi lütfican lütfihan lütfullah macide macidenaz macidenur macidesu " +
  "mahir mahmure makbule maksut maksutcan maksuthan malik malikcan malikhan mansur mansurcan mansurhan mazhar " +
  "mazharcan mazharhan mazlum mecit mecitcan mecithan medet medetcan medethan medihanaz medihanur medihasu medine " +
  "medinenaz medinenur medinesu mehdi mehdican mehdihan mehlika mehtap mehtapnaz mehtapnur mehtapsu mehveş " +
  "meldanaz meldanur meldasu melek meleknaz meleknur meleksu melihanaz melihanur melihasu melihcan melikenaz " +
  "melikenur melikesu melisa melisanaz melisanur melisasu melisnaz melisnur meltemnaz meltemnur meltemsu memiş " +
  "memişcan memişhan mengücek meralnaz meralnur meralsu merdan merdancan merdanhan merih merihnaz merihnur " +
  "merihsu mert merveanur mervenaz mervenur mervesu meryemnaz meryemnur meryemsu mestan mestancan mestanhan " +
  "mesude mesudenaz mesudenur mesudesu mete metin mevanaz mevanur mevasu mevlütcan mevlüthan meyra meyranaz " +
  "meyranur meyrasu midhat midhatcan midhathan mihri mihrinaz mihrinur mihrisu mikdat mikdatcan mikdathan mina " +
  "minanaz minanur minasu mine minelnaz minelnur minelsu minenaz minenur minesu mira mirac mirachan miraç miranaz " +
  "miranur mirasu miray mirkan mirkancan mirkanhan mirza mislina mithatcan mithathan mualla muallanaz muallanur " +
  "muallasu muammer mucip mucipcan muciphan muhittin muhsincan muhsinhan mukadder mukaddes mustafacan mutia " +
  "mutianaz mutianur mutiasu mutlu mutlucan mutluhan muzaffer müberra mücahit müfit müfitcan müfithan müge " +
  "müjdenaz müjdenur müjdesu müjgan müjgansu mükremin mümtaz mümtazcan mümtazhan münevver münircan münirenaz " +
  "münirenur müniresu münirhan mürsel mürselcan mürselhan mürüvvet müslüm müslümcan müslümhan müzeyyen nacican " +
  "nacihan naciyenaz naciyenur naciyesu nadide nadidenaz nadidenur nadidesu nadircan nadire nadirenaz nadirenur " +
  "nadiresu nadirhan nadiye nadiyenaz nadiyenur nadiyesu nafiye nafiyenaz nafiyenur nafiyesu nafiz nafizcan " +
  "nafizhan nagehan nail nailcan naile nailenaz nailenur nailesu nailhan nalan nalansu namıkcan namıkhan nasır " +
  "nasırcan nasırhan nasrettin nasrullah nazansu nazende nazenin nazım nazımcan nazımhan nazif nazifcan nazifenaz " +
  "nazifenur nazifesu nazifhan nazire nazirenaz nazirenur naziresu nazlı nazlıcan nazlıgül nazlınaz nazlınur " +
  "nazlısu nazmican nazmihan nebi nebile necatican necatihan necdetcan necdethan necip necipcan neciphan neclâ " +
  "neclanaz neclânaz neclanur neclânur neclasu neclâsu nedim nedimcan nedimhan nefise nefisenaz nefisenur " +
  "nefisesu nehir nejatcan nejathan nergis nerminsu nesibenaz nesibenur nesibesu neslişah nesrinsu neşe neşenaz " +
  "neşenur neşesu neval nevalnaz nevalnur nevalsu nevin nevinsu nevranaz nevranur nevrasu nevriye nevzatcan " +
  "nevzathan nevzatnaz nevzatnur nevzatsu nezih nezihcan nezihe nezihenaz nezihenur nezihesu nida nihalnaz " +
  "nihalnur nihalsu nihan nihansu nihatcan nihathan nilaynaz nilaynur nilaysu nilgünsu nilsu nilüfer nimetnaz " +
  "nimetnur nimetsu nimetullah nisa nisanaz nisasu niyazican niyazihan nizam nizamcan nizamhan nuh nuhcan numan " +
  "numancan numanhan nur nuransu nuraynaz nuraynur nuraysu nurbanu nurcansu nurdan nurdansu nurefşan nurhansu " +
  "nurhayat nurican nurihan nurişen nuriyenaz nuriyenur nuriyesu nurselnaz nurselnur nurselsu nursema nursena " +
  "nursima nursu nurşah nurşahnaz nurşahnur nurşahsu nurşensu nurtaç nurtaçnaz nurtaçnur nurtaçsu nurtensu " +
  "nusretcan nusrethan oğulcan oğuz oğuzcan okancan okanhan okay okaycan okayhan oktay oktaycan oktayhan olcay " +
  "olcaycan olcayhan olguncan olgunhan onat onatcan onathan onur onurhan oral orçuncan orçunhan orhan orkuncan " +
  "orkunhan ortaç ortaçcan ortaçhan osmancan osmanhan oya oyanaz oyanur oyasu oytuncan oytunhan ozan ozancan " +
  "ozanhan öcal öcalcan öcalhan ömercan ömerhan ömürcan önal önalcan önalhan öndercan önderhan önercan önerhan " +
  "örsan örsancan örsanhan özalp özalpcan özalphan özay özaycan özayhan özbek özbekcan özbekhan özdemir özden " +
  "özdensu özelcan özelhan özencan özenhan özercan özerhan özge özgen özgenaz özgenur özgesu özgür özgürcan " +
  "özgürhan özhan özkancan özkanhan özlemnaz özlemnur özlemsu özmen özmencan özmenhan öztürkcan öztürkhan " +
  "pakizenaz pakizenur pakizesu pamir pamircan pamirhan pelinsu pembenaz pembenur pembesu perçemnaz perçemnur " +
  "perçemsu perinaz perinur perisu perizat pervinsu pınar pınarnaz pınarnur pınarsu piraye pirayenaz pirayenur " +
  "pirayesu polat polatcan polathan poyraz rabianaz rabianur rabiasu rabih rabihcan rafetcan rafethan rafi " +
  "rafican rafihan ragıp ragıpcan ragıphan rahim rahimcan rahime rahimenaz rahimenur rahimesu rahimhan rahmi " +
  "rahmican rahmihan rananaz rananur ranasu rasimcan rasimenaz rasimenur rasimesu rasimhan raufcan raufhan ravza " +
  "raziyenaz raziyenur raziyesu recai recaican recaihan recepcan recephan refia refianaz refianur refiasu refika " +
  "refikanaz refikanur refikasu refiye refiyenaz refiyenur refiyesu reha rehacan rehahan remzi remzican remzihan " +
  "resul resulcan resulhan reşatcan reşathan reşit reşitcan reşithan reyhan reyhansu reyyan rezan rezancan " +
  "rezanhan rıdvancan rıdvanhan rıfat rıfatcan rıfathan rızacan rızahan rifatcan rifathan ruhi ruhican ruhihan " +
  "ruhullah rukiyenaz rukiyenur rukiyesu rumeysa rüstemcan rüstemhan rüştücan rüştühan rüyanaz rüyanur rüyasu " +
  "saadet saadetnaz saadetnur saadetsu sabihanaz sabihanur sabihasu sabitcan sabithan sabrican sabrihan sacitcan " +
  "sacithan sadettin sadıkcan sadıkhan sadi sadican sadihan sadiyenaz sadiyenur sadiyesu sadrettin sadri sadrican " +
  "sadrihan sadullah safa safacan safahan saffet safiye safiyenaz safiyenur safiyesu safter saftercan safterhan " +
  "sahra sahranaz sahranur sahrasu saimcan saimhan saitcan saithan sakine sakinenaz sakinenur sakinesu salahattin " +
  "salihanaz salihanur salihasu salihcan sametcan samethan sami samim samimcan samimhan samiyenaz samiyenur " +
  "samiyesu sancar sancarcan sancarhan sanem sanemnaz sanemnur sanemsu saner sanercan sanerhan saniye saniyenaz " +
  "saniyenur saniyesu sarenaz sarenur saresu sarp sarpcan sarper sarpercan sarperhan sarphan satı savaş savaşcan " +
  "savaşhan seçil seçkin seçkincan seçkinhan sedanaz sedanur sedasu sedatcan sedathan sedefnaz sedefnur sedefsu " +
  "sefa sefercan seferhan sehat sehatcan sehathan seher sehernaz selamican selamihan selcansu selçukcan selçukhan " +
  "selda seldanaz seldanur seldasu selen selenay selensu selim selimcan selimhan selinsu selmanaz selmanur " +
  "selmasu selvinaz selvinur selvisu semahat semihanaz semihanur semihasu semihcan semranaz semranur semrasu sena " +
  "senanaz senanur senasu sencer sencercan sencerhan sener senercan senerhan serapnaz serapnur serapsu serdal " +
  "serdarcan serdarhan serhan serhat serhatcan serhathan serkancan serkanhan serpil serpilnaz serpilnur serpilsu " +
  "serra serranaz serranur serrasu sertaçcan sertaçhan sevcansu sevda sevdanaz sevdanur sevdasu sevdenaz sevdenur " +
  "sevdesu sevgi sevgin sevginaz sevginur sevgisu sevil sevilnaz sevilnur sevilsu sevim sevimnaz sevimnur sevimsu " +
  "sevinç sevinçnaz sevinçnur sevinçsu seyfullah seyhan seyhansu seyit sezai sezaican sezaihan sezen sezensu " +
  "sezer sezercan sezerhan sezgin sezgincan sezginhan sıddık sıddıkcan sıddıkhan sıdıkanaz sıdıkanur sıdıkasu " +
  "sıla sılanaz sılanur sılasu sırrı sırrınaz sırrınur sırrısu sıtkıcan sıtkıhan sibelnaz sibelnur sibelsu simay " +
  "simaynaz simaynur simaysu simge simgenaz simgenur simgesu sinancan sinanhan sinemnaz sinemnur sinemsu siraç " +
  "siraçcan siraçhan sonercan sonerhan soykan su suatcan suathan sude sudem sudemnaz sudemnur sudemsu sultansu " +
  "sunaycan sunayhan sungur suzan suzansu sühacan sühahan sümeyra sümeyye sümeyyenur süreyya şaban şadiyenaz " +
  "şadiyenur şadiyesu şafak şahan şahika şahincan şahinhan şahnur şakircan şakirhan şamil şamilcan şamilhan " +
  "şaziyenaz şaziyenur şaziyesu şebnem şebnemnaz şebnemnur şebnemsu şefik şefika şefikanaz şefikanur şefikasu " +
  "şefikcan şefikhan şemsettin şenaynaz şenaynur şenaysu şener şenercan şenerhan şenolcan şenolhan şerafettin " +
  "şeref şerefcan şerefhan şerifenaz şerifenur şerifesu şevket şevketcan şevkethan şevki şevkican şevkihan şevval " +
  "şeydanaz şeydanur şeydasu şeymanaz şeymanur şeymasu şinasi şinasican şinasihan şirinsu şule şulenaz şulenur " +
  "şulesu şükran şükransu şükrücan şükrühan taceddin tacettin tahir tahircan tahirhan tahsincan tahsinhan " +
  "talatcan talathan talhacan talhahan tamercan tamerhan tan tanercan tanerhan tanju tanjucan tanjuhan tansel " +
  "tanselcan tanselhan tarıkcan tarıkhan tarkancan tarkanhan tayfuncan tayfunhan tayfur taylan tayyar tayyarcan " +
  "tayyarhan tayyip tayyipcan tayyiphan tekin tekincan tekinhan temelcan temelhan temuçin tengiz tevfik tevfika " +
  "tevfikcan tevfikhan tezcan timuçin timurcan timurhan tolga tolgacan tolgahan tolunay toprak toygar toygarcan " +
  "toygarhan tuananaz tuananur tuanasu tubanaz tubanur tubasu tufancan tufanhan tuğbanaz tuğbanur tuğbasu tuğberk " +
  "tuğçenaz tuğçenur tuğçesu tuğhan tuğrul tuğrulcan tuğrulhan tuna tuncaycan tuncayhan tuncel tuncelcan " +
  "tuncelhan tunç tunçcan tunçhan tunga turaç turan turancan turanhan turgay turgaycan turgayhan turgutcan " +
  "turguthan tülaynaz tülaynur tülaysu tülin tülincan tülinhan tülinsu tümer türkansu ubeydullah ufuk ufukcan " +
  "ufukgül ufukhan uğur uğurhan ulaşcan ulaşhan uluç uluçcan uluçhan ulvi ulvican ulvihan umay umur umurcan " +
  "umurhan umut umutcan ural uralcan uralhan uraz utkan utku utkucan utkuhan uygar ülkünaz ülkünur ülküsu ümit " +
  "ümitcan ümithan ümran ümrancan ümranhan ümransu ünal ünalcan ünalhan ünsal ünsalcan ünsalhan ünver ünvercan " +
  "ünverhan vahap vahapcan vahaphan vahdet vahdetcan vahdethan vahdettin vahit vahitcan vahithan vakkas vakkascan " +
  "vakkashan vasfi vasfican vasfihan vasfiye vecdi vecdican vecdihan vedatcan vedathan vefacan vefahan veli " +
  "velican velihan vesile vesilenaz vesilenur vesilesu veyselcan veyselhan volkan volkancan volkanhan vuralcan " +
  "vuralhan yadigar yağız yağmur yağmurnur yahya yahyacan yahyahan yakupcan yakuphan yalçın yalçıncan yalçınhan " +
  "yalın yamancan yamanhan yapraknaz yapraknur yapraksu yaren yarensu yasemin yasincan yasinhan yaşar yaşarcan " +
  "yaşarhan yavuz yavuzcan yekta yektacan yektahan yektanaz yektanur yektasu yeliz yeliznaz yeliznur yelizsu " +
  "yener yenercan yenerhan yeşim yeşimnaz yeşimnur yeşimsu yetkincan yetkinhan yıldırım yıldız yıldıznaz " +
  "yıldıznur yıldızsu yılmazcan yılmazhan yiğitalp yiğitcan yonca yoncanaz yoncanur yoncasu yunuscan yunushan " +
  "yurdakul yusufcan yücecan yücehan yücel yücelcan yücelhan yüksel yükselcan yükselhan yüsra yüsranaz yüsranur " +
  "yüsrasu zafer zafercan zaferhan zahide zahidenaz zahidenur zahidesu zahit zahitcan zahithan zehranaz zehranur " +
  "zehrasu zekaican zekaihan zeki zekican zekihan zekiye zekiyenaz zekiyenur zekiyesu zelihanaz zelihanur " +
  "zelihasu zerda zerdanaz zerdanur zerdasu zerensu zerrin zerrinsu zeynel zeynelabidin zeynelcan zeynelhan " +
  "zeynepnaz zeynepnur zeynepsu zeynettin zihni zihnican zihnihan zikrullah zişansu ziya ziyacan ziyaettin " +
  "ziyahan ziyaullah zuhalnaz zuhalnur zuhalsu zühtiye zülal zülalnaz zülalnur zülalsu zülfü zülfücan zülfühan " +
  "zülküf zümranaz zümranur zümrasu zümrüt zümrütnaz zümrütnur zümrütsu");

