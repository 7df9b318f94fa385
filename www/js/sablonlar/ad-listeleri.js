// The given names and surnames the masking recognises, lower-case Turkish, compiled by the project.
// YAYGIN_KESIN: frequent given names that are never ordinary words (checked against a Turkish word
// list), which count as names even without other evidence. YAYGIN_DIGER: frequent given names that
// are also words or word forms. DIGER_ADLAR: further given names, recognised only with other
// evidence. The given names of the ambiguous list stand in one of these. SOYADLAR: frequent
// surnames. No name stands twice in a list, nor in two of the given-name lists.

function liste(x) { return x.split(" "); }
export { DIGER_ADLAR } from "./diger-adlar.js";

export const YAYGIN_KESIN = liste(
  "abdulkadir abdulkerim abdullah abdulsamet abdurrahman abdülhamit adnan ahmet ahsen akif alaattin alican alihan " +
  "alparslan alpay alper altuğ alya asaf asel atakan atilla avni aybars aycan ayfer aygül ayhan aykut aylin aynur " +
  "aysel aysu aysun ayşe ayşegül ayşen ayşenur aytaç ayten aytül bahattin barbaros batuhan bedriye behçet bekir " +
  "belinay bengü berkan berkant berkay berna betül beyza bihter bilal bilgehan bilgül birgül birnur burak burçin " +
  "bülent bünyamin büşra cafer cahit caner cansel cansu celalettin cemalettin cengizhan cevat cevdet cumali " +
  "cüneyt çağatay davut demirhan dilan dilara dilay dilruba doğukan dürdane ebrar ebubekir ediz ekrem elanur " +
  "elvin emirhan emrah emrullah enes enver eray ercan erdal erdinç erdoğan ergün erhan erkut erman ersoy ertan " +
  "ertuğrul esat esila eslem esmanur esra eymen eyüp fadime fahrettin faruk fatma fatmanur fatoş ferhat feridun " +
  "ferit feyza feyzullah figen fikret fuat furkan gökay gökberk gökhan göktuğ gülay gülcan gülçin güldane gülizar " +
  "gülnur gülseren gülşah gülten gürkan gürol hacer halil halit hamdi hamza hanefi hanife harun hatice havva " +
  "haydar hayri hayriye hilmi hira hiranur hulusi hümeyra hüsamettin hüseyin hüsniye ibrahim iclal idris ilayda " +
  "ilhami ilkay ilker ilknur ilyas irmak ismail jülide kadriye kemalettin kevser kezban keziban koray kutay kübra " +
  "kürşat lamia leyla lina lütfiye lütfü mahinur mahmut mediha mehmet melahat melda melih meliha melis memduh " +
  "meral merve meryem metehan meva mevlüde mevlüt mihriban mikail mithat muhammed muhammet muhsin musa mustafa " +
  "münir münire naci naciye nagihan namık nazan nazife nazmi nazmiye nebahat necati necdet necla necmettin " +
  "necmiye nejat nejdet neriman nermin nesibe neslihan nevra nevzat nezahat nihal nihat nilay nilgün nisanur " +
  "niyazi nizamettin nuran nuray nurcan nurcihan nurettin nurgül nurhan nuri nuriye nursel nurşen nurten nurullah " +
  "nusret oğuzhan okan onuralp onurcan orçun orkun osman oytun ömer özcan özer özkan öznur pakize perihan pervin " +
  "rabia rafet rahşan rana rasim rasime rauf raziye remziye reşat rezzan rıdvan rifat rukiye rümeysa rüstem rüştü " +
  "rüveyda sabahattin sabiha sabri sabriye sacit sadiye safinaz saim saime sait salih saliha samet samiye sare " +
  "sebahat sedat selahattin selami selcan selçuk selinay selma semanur semiha semra serkan sertaç seval sevcan " +
  "sevde sevgül sevilay sevtap seyfettin sıdıka sıtkı sibel sinan soner songül suat sudenaz sunay süha süleyman " +
  "şadiye şakir şaziye şehriban şenay şengül şenol şeyda şeyma şükriye taha tahsin talat talha tamer taner tansu " +
  "tarık tarkan tijen timur tuana tuğba tuğçe tunahan tuncay tuncer turgut turhan tülay türkan uğurcan ülker " +
  "ümmügülsüm ümmühan vedat veysel vural yakup yasin yasir yavuzhan yiğithan yurdagül yusuf zehra zekai zekeriya " +
  "zeliha zeren zeynep zöhre zuhal zübeyde zübeyir zühal züleyha zümra");

export const YAYGIN_DIGER = liste(
  "adem ali aslı ayla baran berat burcu cemal çiğdem ebru elif emine emir emre filiz gamze gizem hande hasan " +
  "hülya ilhan ipek irfan kadir kazım kerem levent melike meltem mesut muharrem murat nesrin özlem pelin recep " +
  "sadık seda selin semih serap serdar sinem sultan şerife şükrü tayfun tuba yiğit yunus");

export const SOYADLAR = liste(
  "acar ahmetoğlu akçay akdağ akdemir akdoğan akgündüz akıncı akkaya akkuş akpınar aksakal aksakallı aksoylu " +
  "akşit aktaş aktepe aktürk akyol akyüz alagöz alkış altınbaş altınok altıntaş altıntop altun altuntaş arı arıcı " +
  "arıkoğlu armutçu arslantaş aslantaş atalay atasoy ataş avcı avcıoğlu aybar aydınlı aydınoğlu aykaç bağcı bakır " +
  "bakkaloğlu balaban balcı balcıoğlu baltacı baş başaran başer başkaya başoğlu batur bayrak bayraktar bekdemir " +
  "bektaş beyoğlu bilen bilgiç bilgin bilici bingöl bolat bozdağ bozkır bozoğlu bozyel budak bulutoğlu büyükkaya " +
  "cebeci ceylanoğlu cinar cömert çağlayan çakar çakır çakıroğlu çakmak çalık çalışkan çam çamlı çavuş çelik " +
  "çelikkaya çetintaş çevik çiçek çiftçi çiftçioğlu çimen çoban çolak dağlı dalgıç dalkılıç demir demirbaş " +
  "demirci demirkol demiroğlu demiröz demirtaş dereli develi dikmen dinç doğanay doğaner doğru duman durak duran " +
  "durmuş dündar eker ekici ekinci ekmekçioğlu elibol elmas emiroğlu erarslan eraslan erbaş erbil erçelik erdemir " +
  "erdil erkoç eroğlu ersöz ertaş ertürk eryılmaz esen gedik gençtürk gök gökdemir göktaş güloğlu gümüş gümüşçü " +
  "gündoğan gündoğdu güneri güneşli günindi gürbüzer gürel gürler güven hacıhasanoğlu hacıoğlu hamurcu harman " +
  "hasanoğlu ilgün imamoğlu inceoğlu kabakçı kaçar kaçmaz kadıoğlu kahraman kahveci kalaycı kalender kalın kalkan " +
  "kalkavan kamış kanat kandemir kaplan kapucu karabacak karabay karabıyık karabulut karaca karaçam karadağ " +
  "karadeniz karaduman karagöz karakaş karakaya karakoç karakurt karakuş karakuzu karaman karamanoğlu karaoğlu " +
  "karasu karataş karatepe karayel karslı kartal kasap kavak kaya kayabaşı kayacan kaygusuz kaymakçı kazan " +
  "kazancı keleş keskin kılcı kılıç kılıçarslan kılınç kıraç kırbaş kırca kızıl kocabaş kocabey kocaman kocaoğlu " +
  "kocatepe koç koçak koçer koçoğlu koçyiğit konuk korkmaz korkmazer koyuncu kozan köse kösem kuloğlu kurnaz kurt " +
  "kurtoğlu kuş kuşçu kutluay kuyucu kuzu kuzucu laçin mercan meriç mollaoğlu nalbant namlı okutan orak oruç " +
  "osmanoğlu öner özbay özçelik özdemirci özdoğan özel özgün özkaya özsoy öztekin öztop öztürk özyıldız özyurt " +
  "pamukoğlu pehlivan peker sağır saka sakarya sancak saraçoğlu sarıgül sarıkaya sarıoğlu sazak soydan soylu " +
  "sönmez sönmezer sözen sucu sunal süzer şahin şanlı şeker şen şentürk şeyhoğlu şimşek şimşir tanrıkulu " +
  "tanrıverdi taşçı taşdemir taşkın tatar tekeli temel terzioğlu tokatlıoğlu tokgöz topal topaloğlu topcu topçu " +
  "tosun türkoğlu tüzün uçak uçar ulaş uludağ ulusoy uysal uzunca uzunoğlu ünlü yalçınkaya yaman yanık yazgan " +
  "yazıcı yazıcıoğlu yeşilyurt yıldıztekin yılmaz yılmazer yılmazoğlu yörük yüce zorlu");
