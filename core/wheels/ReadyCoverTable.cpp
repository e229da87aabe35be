// Written by vardelo-wheel-table (tools/wheels): the smallest covers its long search found.
#include "core/wheels/ReadyCovers.h"

namespace {

// The letters read in groups of five, one group per block: "abcdeabcfgadefg" in the row starting
// 7, 5, 4 is abcde, abcfg, adefg. The fourth number is not the group count: the row 8, 3, 3, 9
// holds 40 letters, so eight groups. Long strings are adjacent literals that the compiler joins,
// so no comma may come between the pieces. Rows go up by the first number, then down by the second
// and third. There is no row for 11, 4, 4 or 17, 3, 3, the two cases knownCover builds as Steiner
// systems.
constexpr ReadyCoverEntry kEntries[] = {
    {6, 5, 4, 1, "abcde"},
    {6, 5, 3, 1, "abcde"},
    {6, 4, 4, 5, "abcdeabcdfabcefabdefacdef"},
    {6, 4, 3, 1, "abcde"},
    {6, 3, 3, 4, "abcdeabcdfabcefabdef"},
    {7, 5, 4, 3, "abcdeabcfgadefg"},
    {7, 5, 3, 1, "abcde"},
    {7, 4, 4, 9, "abcdeabcfgadefgbcdefbcdegabdfgacdfgabefgacefg"},
    {7, 4, 3, 3, "abcdeabcfgabdef"},
    {7, 3, 3, 5, "abcdeabcfgadefgbcdefbcdeg"},
    {8, 5, 4, 5, "abcdeabfghcdefgacdehbcdeh"},
    {8, 5, 3, 2, "abcdeabfgh"},
    {8, 4, 4, 23,
     "bcfghacefhbcefgbcdegadeghacfghabcegbcefhabcdfacdegabdfgabdfhbdeghcdefhabcdhabegh"
     "cefghadefgabdefcdfgh"},
    {8, 4, 3, 3, "abcdeabfghcdefg"},
    {8, 3, 3, 9, "abcdgabfghcdefgacdfhbceghbdefhadeghabcef"},
    {9, 5, 4, 11, "abdeiceghiabcghcdefgadefhabfgicdghiabcfibdefh"},
    {9, 5, 3, 2, "abcdeafghi"},
    {9, 4, 4, 32,
     "abcdeabcfgadefgbcfghcdefhbcdegabdfhacdfiabefiabdgiacegiabchiadehiafghibcdfgacdgh"
     "bceghbcefgdefghbcdeibcfgidefgibdfhicefhicdghibeghibdefhacefhbcdghabegh"},
    {9, 4, 3, 5, "abcdeafghibcdefbcghiadegh"},
    {9, 3, 3, 12, "abcdeabfghcdfgiacehibdefhbdegiacefgbcfhiadghibcdghabdfiefghi"},
    {10, 5, 4, 21, "deghibcefjacghjcdeijbcdehacdfgabhijabdgjefgijadfhjabdfiabcgiacfhibefgh"},
    {10, 5, 3, 2, "abcdefghij"},
    {10, 4, 4, 53,
     "bcdhibdefgabcfgabcefacdegcfhijdeghjbceghdeghieghijbdfghcfghidegijcdfgjbcdejabdeh"
     "bcdhjaefghcdefiacegiaefijacehicdefhabghibefhiacdijbcdgiadfhiabcfhacdghbfgijabdei"
     "afghjbefgibdfhjbefhjabdgjabegjbcghjabcfjbceijacgijcefgjadefjbdfijabhijadfgiacehj"
     "abcdfadhijabcfi"},
    {10, 4, 3, 8, "abehiafghibcefjdehijbcdefbcghiacdgj"},
    {10, 3, 3, 19,
     "acdeiabcegbdfijbcdhjacfhjabdfiaghijabdejadefgcdfghcegijefghjbdgijbfghiabdehcdehi"
     "bcefi"},
    {11, 5, 4, 29,
     "acdfjbcfghbcdikbdefhcefgkbchjkdfhjkcefijadfgiabdgkacdehabhijabefkbdegjcdghiabcei"
     "bfgijdeijkafhikaeghjacgjkeghik"},
    {11, 5, 3, 5, "abcdefghijabcdkefghkabeij"},
    {11, 4, 3, 11, "afghkcdfijbefgiabcdkefgjkbcdehacdeighijkabghj"},
    {11, 3, 3, 26,
     "bdgijcefgjbdeghacdfgabegibdefiacdejcehijabfhjdfhjkbcfgkaefhkdegikacdhiafijkbchik"
     "cfghibcejkabcdkaghjk"},
    {12, 5, 4, 40,
     "dghkladfghabghlagijkbehikcfgilabceibijklbdeflbfhjkbdgijaefklacdfifghjleghilachkl"
     "bcefhcghijdfhikcdeikadijlabcfjefgijbehklcdejkabfhibcfgkcdfjkbcdhlacdegcegjlabegj"
     "adehjdeghkabdik"},
    {12, 5, 3, 6, "abcdefghijabfklcdeklabghiabjkl"},
    {12, 4, 4, 132,
     "bfhjkaijklceijkbcdhjacdjkceghiaghklbcdgkacdeiabcfkcdfjlabdfhaefhlefghkbgjkldfghj"
     "dfijkdehjkabdjkdegikbdehjbcegjachilafhjkabcehabchiabdekcdegjaefikefjklbcekleghjl"
     "adgijbcfghbdeilbdijlbceijbchklabghkfhijlabdgibcijkchjklehiklcfghlabfglcdghkacdfh"
     "dgjkladefjcfhikafghiadhikabefldfhklfgiklabfijdeijladfgkbdfgjabeijbeghlbfhilacejl"
     "aegjkcefhjbdfklbcdfiabikladhjlcdhijcgijlaegilcegklcdefkabdegacehkbefgjbcgilacgik"
     "acghjcfgjkaehijacfijcdehladeklbefhkbghijcefildefhibdghlghijkacefgbefhibcfjlcdikl"
     "acfkldghiladeghdefglbejklacdglbdhikadfilafgjlbegikefgijabcdlabcgjbfgikcdfgiabhjl"
     "bcdef"},
    {12, 4, 3, 14, "abcegadeflcdhjlabfjkcfiklagijlbehijcfghjcdegkbehklbdfgiadhik"},
    {12, 3, 3, 33,
     "abcdidefgkdgijlbdeklbegijabfglbcjklacdfjbhiklbfgklachkladghiefijlabehjabfgkbcefh"
     "ceghlcdeikfghjkacegjbdfijaijklcdfhlbcdghaefhidehjkcfgikadeklchijl"},
    {13, 5, 4, 61,
     "adeficegjmacfhibeghkcdfhmabcdeabhijcdijkeghikbcjkmadfhkbcdhlbdgjmbfhlmadjlmcdgil"
     "fijkmcefkldeklmbeghibcglmabgijbcefiacdgkdgikmbdfglaceimfgilmadghmdfhilaehjkdhijm"
     "abcfgachkmaeghlabefmefhjmbefhmabiklbeijlafgkmbcfikcfghjghjkldefgjacfjlchilmcdehj"
     "bdfjkbdikm"},
    {13, 5, 3, 9, "adehifghijafklmbcgkldehimdejklabcjmbcdef"},
    {13, 4, 4, 195,
     "acehiacegjcgjkmbcfgkabfgiabghjdefhkbcdhkabijkbcehmabcflcfhjkbdeklafhlmaghilcdglm"
     "beghjcefhlbdhlmghilmbdefgcfghichjlmcghklbdeimbfijkeiklmfjklmagikmaefimbfglmdfghl"
     "abdhicefgmabegmadeikabgkldefijbdgilcdfhmbcdejbfhklbeghifghkmacegkacdjkbcdjlabefj"
     "abceidijlmbefilbcdjmabcjmefgjlbegjkabhkmacikladfhjehklmbefkmdhikldefhicdgikegklm"
     "cdeghbdfjlbegikehijkabdejbghjlaejkmcdeilabcfhdefgicgijladehmbfhimcdfgjbcijkdeflm"
     "cdfklefhjmdehjleghimbijklghijkbdijkbhijkfgijmabilmaefghbejlmdgjklbegijbceglacehj"
     "dghimabehlbcklmbcefjbcdfiagjlmacfgladgijadfjmacfkmacelmadklmacdefabcdgacghmabdfm"
     "bchildefgkacfjlafgjkbijkmahijmdegjmcfilmacdimfgiklbcghjadfgmbghjmfhijlceijmaefkl"
     "acehkadeglabdfkahjklbcfjmafhikchikmacdhlbdgkmacfijacegiadfilbcgimbdghjabdjlcdekm"
     "dhjkmdfikmdefjkbeghkbfghjabcekcdhijcejkladghkaeijleghilcefikbdefh"},
    {13, 4, 3, 19,
     "aefhmegikladikmbfhilbcglmcehijbcghkdghijadhjlbcdemabefgdefjkacijkacdflbjklmcfgjm"},
    {13, 3, 3, 42,
     "adjlmafgklaeghjbghikabeilacefibcdimegikmdfghmcdefgbehkmacdhlafhimejklmbdfgjcefkm"
     "abfijadekmbfjlmdfiklabdhkadfgidehijabcgmbchklcefhlbdeglcdgjkacijkbcefjbfhjkchjlm"
     "gijlmcghil"},
    {14, 5, 4, 86,
     "abdghcfhilacekmaeglnbcegjdehklcdgikabdeicdehnbcdfkabcmnafgklehjklfiklmachkmfgjkm"
     "aeijncefijaghjnbijkmghlmncefglbdhimbeflmcjklndefimabcfmbfginbehknabefjeilmnhijmn"
     "adkmnabiklbefhkdfghmbdjlnadjlmacfmnacgimeghikegjmnahilnbcfmncdginbceildehjkefhkn"
     "bdfjlbchijacdjladfhiafijkbfhjmcgikndgijlbdegmbcghlcfghjbgklmdfjlncdjlmdgiknacehm"
     "adefgbdfknabgjkabfhlabefl"},
    {14, 5, 3, 13, "eflmnaiklmbcejkadehifghkncdglmacfinabgijbhjlmbdfjn"},
    {14, 4, 4, 255,
     "bcfjlchjkmbgikncefmnbdfgldeghkdhjknaeghibcdfiadgijfghjkacfhjcfklnabcdjegikmadilm"
     "acijnaglmndegilbehknacdlnabeijbdijkcdeflbghkmgijlmafghlaeklnabcimbefgmfjklmeghjl"
     "bcdenbcdknacginabdjnbcjkmefgkndejklbfjkncdhijaghjnefijlbgijlcghknadfkladjkmefgij"
     "abdglcdginadehldfgjmdgjklefhjkagjknadfhiabcfndhjlmbcgjnbcdgkbfghnafhilcfgjnaijkl"
     "cefghbdklmgjlmnagklmbdhildfijncghijabcfkcehilacdikbchjnghimnbhilmdehinbhjklbefhl"
     "cehkmbdeglabceladegmabghmfhiknabdinbcgmnbegjkabhjkachimaceficjklnbghjmbfikmacehn"
     "cfgkmbfgklijkmnacejkbdgjnabhineilmnefklmacdfmdghlndgkmnabdekdiklnaejmnabhlnabjlm"
     "afgimdelmnchlmnbfhijaefglcdghmeghmnahiknafimncgijkdfilmcdglmcdekmbcdlmcejlmafhkm"
     "acdfgaehklbceijaehlmaeikmcegimbdflnbcfgiefhlncehjnafgmnegjkmefhimabgikacghkdeijm"
     "bdfhkdhikmbefindefikfgilnabcklacflmghiklfhjmnabefhadfjlcdimnacdeiadghkbijmnbdfjm"
     "bgklnadehjdejknceikncdijlabcemabcdhafijkcdhklcfgjldfghiceglncfiklbeglmcefjnbehjm"
     "cdegjaeilnbflmnciklmacgjmbekmncdjmnachjlaegjlbdeimcdfjkabegnacgilhklmnaefgkcfhin"
     "egijnehijkbdgimbcghlbdefjabdfmackmnadefncegkldfgikbdjlndefhmabkmnbchikaefjmbejln"
     "abfgjadgkndfhjlabfilbcfhmbeiklafhknabcegdfkmnhijlnbcilndefgnfghlmbdghjcdfhncfhkl"
     "bdhmnahijmbcefkadhmncfijmbeghibcdehafjln"},
    {14, 4, 3, 21,
     "cjkmnbcdkldegimbcfhibegjnafiknfhjlmaclmnadhjkabdfjbhikmefgkldeghnbhilnadijlabegm"
     "cegijcdfmnacegh"},
    {14, 3, 3, 52,
     "bcdencdklnacdineijmnabclmdfgimbdefkaefmncdghnbfginfjklmacfgkacehjdgilmadjkmabhkn"
     "efghjbghklcdfjnbcfhmaghimcehjkfhiknabfijehlmnabdegadfhlbfilnagjlncefgldhjkmbcgjm"
     "bhjkndgijkchijlbdehicdemnbcikmegkmncefgibdemnaeiklbdejl"},
    {15, 5, 4, 124,
     "afklmbejmndhknoabelobeijocijlmdfghkajkmoacfjlegknoaefhoghijobfgikfgjkmcdehjbcefn"
     "acfkodijkldefjnefilnbdgjngjklnacegocdfjobcejkafglmachkmeghklbcdiobdfnoadegnafghn"
     "chklofglnobfjkocelmoadeimbghmocdgkoaghjmahijncgimndeinobklmobcgjlbdijmcdghiabegh"
     "adhlocfhknbdeglbcgklbcfmnaejlmagiloceiklejlnoehjkmcfghldfginacdfidefklbcdflabcdm"
     "aimnocfhiodgjlmacikoehilmabfijefhikabdjoabfgobhiknbdefmadfjmiklnoacdlnaefknbchjm"
     "bfhjlabfhkcefgmefgijcehlnadgikfilmoadejkfjmnobdehkfikmoabdmnchjmobgilnabceiaekmn"
     "degmoeghmnaghjkbchnodfhimabhildhlmnacgjncijknbgikmabklncdkmn"},
    {15, 5, 3, 16, "ajkmncdegjbeijnfhmnobcdfkghikmbgjmocdglnehkloabehlfijlmacdioaefgh"},
    {15, 4, 4, 327,
     "defmnagkmnagijkabdikagiloijlnodegloabcdgaghkoafgklbfknoghikndglmnhijknbcejkfhlmn"
     "dfhikbghiofimnodfijmadefhcdfhnaehjndghkldfgkmfghjlacghjcelmobcdfhabjklfgijnbcgno"
     "abeilacdhnacehidfjnoghijoefhkoafilncdjlmabegkchiklcdfgoadelnejknoafgmnehjklabdlo"
     "bcikmbcdkncfghmbdhimceilobdgklbfhjkabefnacjknafghiaefjoadhioaefimbdhjlbfilocfjlo"
     "bchinefklmbgjloadfgocfgioadfknbefijadijnadklmdefiodjklneghimeflnobijkoacgmoefhjn"
     "adgjlabdfjbdhnoeilmnabilmdehijbijmnadgkndhjmnbfgikcegjobdfgnfijklacjkmcklmncdehj"
     "agjnoabfgofghnoaikmochjlngimnobdhkobcghkcfgknbghmnbcdmocdgjnadmnobiklnbcfgjbdegm"
     "abhijefhilcefhlaefjkadegiaeglmbgjknaeiknacfglbcfloaghlnfjkmnbfhinabglnbcfmnabcem"
     "defjlacdeoadekoblmnodegjkchimofgjlmcgilnafhnoabeflabdehcdekoabfghbhklmaeghoaeijo"
     "ehinocdhkmahiklbgkmodgknoabcficfhijacgikabgjmeijkmacdilbdefkcjmnohijlmbghildfgil"
     "cdgmnfhikmcehknadgimbekmnefiknabinogiklmciknoacdjkabcjndehjoghjkmegjmnbcglmaemno"
     "acegnceijncdflnabdmnadfhlaehloabejoahjlohkmnoabhmobfjlnghjlnbhjnocdenocgkloabchl"
     "fgjkodfhmoacfhocefikaefgjcghnobdejnbejlmcgijmchjkodfklobcelnadjkocehmnacdfmacfhk"
     "bdghobeimoabdfifhijoegklnbdflmbcdjoaklnodehknbdilnahimnbeghjabcefacfjndeghnbeklo"
     "befhmacijocdijkacejlbdjkmegijlcegkmabfkmdgjmoafhjmbchjmcdhlocdgklaehkmbdefojklmo"
     "dfghjajlmndikmnachlmbehlnfglnodgikocgjklbcehoefghkbdgijcdefgghlmoacimnbcijlegiko"
     "cdghidehlmbfgimaflmoadghmabhkndijlodilmobegnocdfinefgincefjmejlnobcdelefgmocdfjk"
     "adejmcfilmabgindhilncdeimaceklfhklncfkmodhlnobcfklafijlbfjmoadhjkdekmodeiklbcdio"
     "bdeinehjmobcegibehikaijmohiklobefglaclnoafikoceghlcefnodginobfhloabcko"},
    {15, 4, 3, 30,
     "beflmbfhjnbchklcdehnaghjmaefhocgijlbcjmoadejlcdfgmdhikmacemoefijkhilmoegknodjmno"
     "abdiofghlocfjkoacfinbegindflnoaklmnabdgk"},
    {15, 3, 3, 63,
     "fhjlmbclmnefghibgjklahimnbcfhjcfglocghikabckldgilmbfgkmcgjmoadfhobfijoadfgjabceg"
     "eiklnbginoceijlagijldijkmabflndehijdfmnocehnodegkoacdjkadeinacknocefkmcfijnabiko"
     "aghjobhiloaefknacfimbeimodfiklabejnbdghmeghlnhklmocdfgnfhjknbdhknegjmnefjkodjlno"
     "acdhlcdehmbdeflabdjmbcdioabehkagkmnaelmo"},
    {16, 5, 4, 169,
     "abefgcdfinefgiodefgjafklnbdfhobcmnoacehngijklcfhjpdmnopaglmpbefhicefnpfijnpaghjn"
     "abeloefhkladgmoadfkpbcjloabfmnbegkncdehoadjopabchobfjopbemopdfhioafgikeijmpdghjk"
     "bghimbfgkofghnohimnpcghklcfgjlghikmjkmnpcejkpcjlmocdikmbcilnbdikocfhkmbcdegcfkop"
     "djmnpaceklfijkoaefopcdeloabeijhknopacgimabdimcegijdefhmahjlpbcijmbcfgnadenpeglmn"
     "afhjmbehmpabegkbfhlnbdejnaefilabhkpeginofghjmbgjnpacdknbdehjabcmphimopdeikpbgjmo"
     "achipfilmohijlobchildeglmdglnoabdglcgkmofgkmpdghmndefknbcdhpadhlmcjlmnadijlagjop"
     "acdfjcdghjegjlpdginpbdflpbcfikdijkpehkmocdefmaceiodfklmaijlnejklodgkopadhkocgiop"
     "deghpaiklohlnopcehlmbdklmcdfghhklmphijkpbcgmpdijmoadfhnbhjknfilmpcdilpbghloakmno"
     "beilpefjnoacgnpabikpdhilnfghlpbdfgifgijnaejkmchiknabinoacfloehjnoeikmndfjklbklnp"
     "bcefkabcjkbfjlmaeghicjkno"},
    {16, 5, 3, 20, "jlmopcefmpadejnabflnbdhmpachnobcgijbeikogkmnpdfgioeghilagkmpfhijkcdikl"},
    {16, 4, 4, 443,
     "abhimadknoijklpceghpabclmbdfhmcdfloabcgjbghijcdfhpaikmocgjkmcklmpcfimoacdemfhijn"
     "bcglmagklpbjlmpefghkdehikfgikmfhmopaeiopahkopbhkmndfikodlnopfhklpadelmcehlnbdefj"
     "bilmocgkopaelnodefmpbcemnbdhloafhnpadimnacdjlcegijbilnpadkmpbdhjkbejklabginbijko"
     "adhjmbefhnafhjmbdelpbcgmobckloachjkabehiagjmnbgknohijkmiklmnbfhjpagijkabchoaeijm"
     "bcjnocdgkoacfijegikochjmpcfjknegjnpdijlmeikmpfgijoaijnobfijmabdglaglmnahlmoafnop"
     "gimnodfginachmnbdeghcefjmabiklbcdgibegipcfhnobcdhlbcfgpadflpabdencdghmdfjkleklnp"
     "ghjknbhnopafklobdinoefhipcgiklabgkmacklmbdfgkefglpacjkpdijmoegmopadiklbdkopbehko"
     "bgjmocdilnajklmaefjpabdhocginpckmnodgikmfinopaemnpbfmnpcjlmnefijkabcopaegkocdfhj"
     "dekmnadegichjnpefghjbgimnabmnocdgjnbhikoefjnoacdhibcijladefhfijlofhjkoeghinafikp"
     "abcdkaghnoghlnphijopdfjmoabdejaejkpailmpacfincijkobcghnbdlmndjmopabfjlaijnpfjkmp"
     "bdehpcfjopaciloaehjohklnoabdhpaehklcglnofjlnpcdijkadgjodjkmobcdfnabelodfknpcefnp"
     "aegjlabfghabcefacfkocejknbcflpadfjncdjmocghjobehlmcdfimchikndegjkehimobdgjlacdgp"
     "efhkmfgjmngjnopbcfhmcfikpabjmpcgjlpbfikndfijpcdhkodeklodhimpfgklncelmoachipbefgm"
     "cefgicehijcejloehjkpbcdjmadgipcfgjlefknobefhlbejopbcdeoabfipbghmpadgnpdjmnpcdegl"
     "egilmadefkbdjnpdhknpdeflnabfjoafilmeflopdghopbfghobdklpaeghmadlmochmnocdiopbckln"
     "ceimpbhilpdeinpjknopajlopcfgmpafglobceilajklneghlobcikmdhjlpabjkofhikladfgmcefho"
     "ahiknbdgmocdflmeiklodefgodegnobeijnadjkpadghkaefgnacfmpbflnoaghilehjmnbimopabdij"
     "ghjlmbglopfhlmnafgipacgknbdeknbdkmpbfgjnbcfjkacelpfghnpjlmnodfhknbcegkabhlpcghio"
     "bfklmbegikafkmnahijlchilmbdgnpadeopabhjnaclnpbdeimahkmpcdehniknopbcenpacehpabgio"
     "cdeklbegjogijlnacgimcegmngijmpfghimcekopabcinacejnabdfmfhjloabegpdglmpdghmnbghkl"
     "bfgildfhiobdjloelmnpbcdmpabekmeijlpdghijbhjlnbcehjdgiloejkmocdknpdegjmcdeficfiln"
     "adhlnegklmabknpdeijoacjmocdfmnbfkmodhjnochjkldfgjpbcijpfgkopcefkldehjlagmopcehkm"
     "abflnehlmpdfghlbemnobcfhiaefilegiknbeglngilopghikpafhiogkmnpcdfkmaefmoacdnodfmno"
     "dhklmchlophimnpaehknacdfgcdilpcijmnefimnbejmpacegoacghlgjklobdikphilnobefiobhjmo"
     "ehnopbefkpbdfopaghjpbcfioaceikcfgnoafgjkbjkmnacfhlaeilndehilbdfilcdejpbchkpklmop"
     "filmpghkmoabfhkbdhinefjlmdijknadfiodehmofglmoceinodejlnbgjkpcmnopcfghkdgklndegkp"},
    {16, 4, 3, 35,
     "abcklikmnodefklbejkobfilpadknpabcjoabehmhlmopdejnpcgijoadglocefmnaegmogjkmpcghik"
     "dfjkochjlnbdginfhknoceglnaceipabjlnefghjbcdhmehiopdijlmafhijabfgmbghnpcdfop"},
    {16, 3, 3, 74,
     "adghmachijaghnobcgikadempceijoabcopafgjpbdefpdhiopabegiabjknbghilchlmoefhikaejko"
     "adjlmbfginefglmafiloeklnphjlnpaclnpdegknfhkmncfhikijklmcdeilbdgijdglnpblmnpfghjk"
     "bdklobfhkobcfjlbgikpcfimpflnopacdkmdfhklefjmoegjloabdfmafhkpbgimocgjmnehimnadmno"
     "cdfgobejnodfijnadikmacefnacgklgkmopceghpcdjkpabehlbhjmpdehjobcekmailnpbcdhneijop"
     "cikno"},
    {17, 5, 4, 226,
     "abdjncghjobchkqabfnoalmoqfijklbehikdjopqfhnoqbegkmcdhjpdfglobhopqafgmoagjlqadfjq"
     "ghimqeijnocfhipchknpcdlnofglpqehlpqacdhocgkoqabhilefnoqbhklmemnopdelmndelopdehkn"
     "fikmoegjmqdiloqaceijdegmoacejkafilmachlqefgijbfijpcjklpcdiopdeijlbgiopcdfhlabclo"
     "fjlnpeikmqafjlpaehmpadgjpacfjnabfgkacghkcdejmcfopqadimpdejklcefioabenpcglpqdgikq"
     "cdepqafghlaghnobcfiqdjkmoabelmfjkopadhimabjmoadefqbghjpaikpqfhinodeghleflmnabdfp"
     "abefhchilqgmnpqcefklcdgmnaejnpabckpdfjmnaceopijmpqafknqdklmqeimopcjkmnadilpdghij"
     "bdhmpbghjkefhjmfhlopbdklpbchimdhijkagioqbcehncgikladhjlabcegacimnbgijmgjlmpbdghq"
     "dhnopbcdgldehiqbgnoqcehmobdinpdfmpqabgmqcdkmpaehjobefglbemnqabjkqcfhmqbcdiqacdnq"
     "bijlodmnoqilnpqadklnadfgigknopdefgpghlmobdfjoehilnbgklnbhlnoacfkmcefgnejknpahkmn"
     "bcfmobcehjklmopciknocfgmpafhiocegipahkpqhjlmnaeginabnpqbcdjkdjlnqfhjkqacjmqeghko"
     "cfgjqbefjpcgilmabdkoeghnqegkpqbcjnpdfgkmbdejnhkloqbfjlqdfknqdegnocijoqdhjmqfginp"
     "cdfincgilnimnoqacdekbdeficfjmobclmpbikmnagjkmaijnodfhkogjknoafhnpegjlobeilqaeklo"
     "hijnqbfklnbfkmpghikpcelnqefikphijmpabdlmbfghnbekoqbdeioaglnp"},
    {17, 5, 3, 25,
     "eikoqdilpqbcklncghnoadfgkbdegmgilpqcdhnobfhiqajmnqabcopcfikqbdegjcefnpaijmnacehl"
     "hjkmpfjlmo"},
    {17, 4, 4, 562,
     "hjlpqfikpqglnpqdefmoegkopacfmnaghikagkpqcdjklcfghngknopdghkpabegldhmoqcejkmabehn"
     "cdimodfklmcdhjocklmneflnpbfknpfiklndfinpbcfgkcdegpfiknqcdglqgijnqbfgkqdfjkqabdfl"
     "bdglpghklnhinoqhjkopcfjkqadikmcdfjmadjmnaekloilnoqabjmqceikpbhjnoabfgiabcjohklmp"
     "abefmabcepcfilqdgjlmjmnoqfgkmnbglnobcfnqcdiklacfgjcfgimahipqcfiknhijkmbdfgmcemnp"
     "bfhmqafglnbghnqcdekqabfkoacdgmbdjkqdgjkpdhknoabijkacinqceijlafhkpeiklmbflmoefijq"
     "aijoqacjnqfmnopcehoqafhknbegijdilpqgjopqacdiqcgkmpbcfijbcefmabhkladekndfjlpdhlmn"
     "bemnoabckmagijldegkmagimqbefikdjkmobehlmdeinqaclnodhkpqehlnobcdghdhjmpailmpadjpq"
     "fhlpqcdelmajmnpadhjkhlopqbcjoqfghmpadefqaeilqdefhldklnqfgjmqabdgjfgijkfhjklefhnq"
     "bmnpqghimneghmoadilnbfhijacimobefgheijmochjmqgjlmocdhipbknoqcijkocdnoqbchpqbgikm"
     "dijmqbdfjoabghoafhlogiknphijkpcdfgoijklqaflopdhnpqjlnopacfoqflmnqafgmobikoqehkmn"
     "acglodghlofklnocghjkaefhoijlmofgjlncdfhqdfhimgijlpbdefncfjlobghkmfkopqchknpabdhq"
     "fhjoqjkmpqaegmncghmqadlmqbcdijbjlmpabdeifghiqbchincnopqbehkpcgipqafjlphjlmofimoq"
     "aefimafhjqdghmndehklbcjlpaklnpaceghfijnodfgpqcgjlqbfhlnclmoqbdginadfghcgijmefkno"
     "afhinacgnpjklmnajklqdenopfhmopahlnqcdlmpachkqaehpqbgjmnachnoacgkobeklnchijqcfkmo"
     "bgmoqbeimqhjknqabhjpbckoqcgilmcgilnafhmqdfikoabcilbdopqcdjpqgklmocgknqcefjnablmn"
     "dgmopdefkpcfhjpbdejlcdhkmbklmqchkloadhiobdehobdjnpcegjobceiqfghjpdhijlceinofhikl"
     "acfipbdhlpagjopefglmdefgjdgkmqadfmpdfhjngjkoqcfhiocgioqcilopafilobcfklabgknadjlo"
     "adkoqbegopacemoaefgpbefoqbcdekbgilqadgipaehopikmnobghipeghjlelmopbdikpcejpqaghoq"
     "giklohimopehmpqbdegqeilmnbhmnpadgklbfjkmadelpabinqekmoqimnpqbcjmnfhjmnafikqdgioq"
     "aghlmcdflncehlpcklpqbgkpqbdkmnadehmaceflcfglpabejmbcimpfhkmqegjkndfloqefklqaehjo"
     "eghpqdehlqbelpqbdhinabekqbfghlcghopacjkpadgnqefkmnejklpcfknpacemqabcdnaghjmcgmno"
     "aginobefilabcfhbfgjoabhimejnopafglqbhkoqfgklpaehilbdgkobcehjaefgkacdejadfijahkmo"
     "bclnpdeiloehijnbhikncdekofjknpbfiopahmnocefgqfgnoqeknpqfglopaefnpghklqbghjqaeikn"
     "adegoaclpqbdfiqcehimbdempbcdlobdklobcdfpegmnqcjmopaenoqdgjnocdimnaekmpehikodfhop"
     "ehjkqcdefihilnpbdilmbhjkpcegkleghnpdijknajknocdgikbijpqaeghkbcelobkmopaelmobejnq"
     "bfhopbdhjmcegimacdopabnopdlmnodeimpbegkmfjkopaghlpbflmpdfgknegikqbijlnefjloeiopq"
     "cfmpqdehjpachmpdjlnqaegjqdijopbcjknbiklpabcgqcdehnbcdmqbcglmacegidempqdglnpfijmp"
     "aijmncijnpdeghiabdmobejkojkloqeghnoainopdklopabgmpcelnqefhipacikldkmnpafjmoaeijp"
     "fgilpbfgnpdejoqefginfijlmachijcdknpbgjklbckopcdgjndeijkejlmqbcgjpcikmqegilpacjlm"
     "dgijmamopqbijmocefopglmpqbdinoacdhlabfjnfhnopfikmpdhikqadhnpdfmnqcfhlmbchikbdlnq"
     "egjmpafklmbcfnobcgiochjlncghilabeioabfpqefgiodfgilbfimnbchlqghijoakmnqbefjpbeinp"
     "bchmoefhjmbehiqaikopbcegnaghjngimopafnpqfjnpqdejmnacdfkacekndeglndghjqabdkpghjnp"
     "aejlnfghkobfjlqagjkmbjlopbhiloabloqglmnphilmqchmnqadfnocjknoefmpqbdfhkcefhkaefjk"
     "abilpabhjlegloq"},
    {17, 4, 3, 46,
     "cdehjbdjmnbfopqadfgodgknqfilmnahnoqbegmocfhkmaejpqeghkndefgiabghlcglmqfhjnqceflq"
     "bcdlnelnopgikoqagknocdhiodkloqcdjkpfhnopacehkghjmoabeinfgjlnadimqefjkmabcfkbehmq"
     "acijofhilpbcgpqgikmpcimnpbijklbdhkpadlmp"},
    {18, 5, 4, 293,
     "cejknfgopqcdoqrahkmrcjlmrbdgjkgijkreijlpeglnqbehlpcdflnacglqceinrdeflnaefioafgmr"
     "cjnqrabflmbinqrajklracdfgbckmpadejndeghoabdfkbehlqbfilohjlqrhmopqbdimndekoqdilor"
     "efikrbfhmqgiopreikoqiklnpbjnpqhloprcghqracejrbefgmdijoqdhlpqbdjlobhikoghinqijlmn"
     "gjlpqbjpqracilnafmnofjknrabchrcgmnqacghmbdnprcdiopafjoqabhmnjklmoadeiqcilmpaeimp"
     "gjmnpehikmfinopejkpqcdefqcfikmafiqraefmqafghifilpqaghjrbjmoqbdfinadklqabopqeklop"
     "bghlrbekmrefknocdhkrdhklmacdhldkpqrbdfhoceghjadnoqefhprgkoqrbfgjpdfgkrbfhkqdeglm"
     "ijnorefjlqcgjkqabgqrbdmpqahipqcflprghioqeijmqefgklacikobcefpghnopdfimrceflmagikn"
     "adlmpacknpcfhijaelopcdegpdkmnoadijpabderdemopgijmoachjocinpqbegindflopcfhkofhlor"
     "fglnrdghipdglprabdgobgikmdfgkocdeklbklnrcfmordfgjqadkmobhijpbmoprdfjorfkmnqjlmnp"
     "fijmnbceiociklqafhlncgkpreknpradgnrafgkplmnoqacjkmbehilcgilocghklbchlobcijrhjknq"
     "aimoqbglmobcfjlaegjkacegoacfkpabijqefgiqchjkpaegnpdfmnpcgmoqabehkbcdhnafhjpdgioq"
     "bfgnracdjpcdgijdjlnqbflqrilmqradhirdgmnrfjmpradgnqbdiknbcdhqcghipcfmpqbcgkoeghkm"
     "abiprcemnofghlmfhjkockpqrbfhjrbcdmrabcimcejopbhklpdeikpcdkmqchikrbdgilehinobdefj"
     "himordfjkmegjorfijklbfkorbcfgqadhjmaelmobejmnaelorefhnpempqrfikmpchmnqaghlqabgjp"
     "ahijlaemnrhmnprabklqfhnordjkopadfhpahklodfhikbknpqdfhmqbejklehjmodenqrajmqrgkmpq"
     "bclnpabjnocdmnobegpqagilmaeklqehoqrehlnrabcfndghkndehjramoprcknorbenoqadfglanpqr"
     "bghjmcfgjncegirdhjlncdehmgjlnoabglncfloqklmnrbcelqacehq"},
    {18, 5, 3, 29,
     "acgkqaikoqbflnojlnpqajlnpadfhqbcflnabemqefgipcgikobghijehklnaciordglmnagoqrcgiqr"
     "bdkprfjkmrdilmncdejochmopehlnr"},
    {18, 4, 4, 732,
     "behnrcfloqhjoqrachoqcegimbgilpbcefqbefnqcdijmbcdeqacdioabgirbdinodegkradejnakmqr"
     "cfglrceklpnopqrdkmprbejnodhjklehjkpfhlmnbcgprdhipradeindfjqrcgjmqabceibchkldfgin"
     "cfgmpafinobegqrbimprefgjodfgjkbilqrblnoqbdklqbgmnqdhklobiopqbekmrafkopabmnoekopr"
     "elmpreimqrcdhikclmnqachlpbckqraeglqdhkmqblpqrafhloeklmoafijpbcehjfghlqfgjmpbfhmr"
     "dgjmoacjkmijmpqafhjnbcglmhknqrdeghqdehmrfkpqrabghjaefklaegkmdinpqacgkqbgjorabmop"
     "ailoradgnqbdijpbfjkobdfgphinorefiprekmnoaeghndknorhmpqrabeknaeilmbdmpqbijlncdglq"
     "abeorckmoqadegoklmpqacemqclmqrdijnqaeinqdfgpqaghlmaipqrchjlqfjlmobegijcfghqhijlm"
     "djlnpdijloeghkqfghjqbghlqajnoqchlnodgimqcfijrabijmbeikldeoqrcklordenopadfimacdfp"
     "bcjnqehijrcikprijoprghmpqailpraceireijkmfgikpagimnablmqalopqagjlohjmpracimpbfhno"
     "ahilqabdelaeloqbfikndijkobflqradfmqachinhijkqbfopqdjmqracenobglnrdelmndghlnghnoq"
     "cjnopbdeircghmobehiqcefkrhiklpdfhjrcdhjqbeflrbehlochjkoacfqradehpikopqabdjkbdgoq"
     "agjpradghkglmnoehklnaehqrbklprabdiqdfgprbegloaceflcgikqfhklrcikmnbchprdeikqcfhil"
     "eijoqbcknochklnegmoqabcfkcdjmpdgjoqbfimpcglnpcdemqbdfkragmpqdegjmbcdjoabhlnhjlnr"
     "dgnorabcpqabdfobchmqbknpqfgnoqagnopbdhqrbgknofgkmoaefpqgjkmrceijnegiknbcgoqdeimo"
     "bdghoalnqrdfhkpdhjnoaejmoagikobfgirbdeopajlmncgknrbfhkqamnorabjqrdelnqdgilrahkpr"
     "egjkpblmnrefhikajnpqabfilcdklqbhjpqbikoraehioghiqrcdfmrcdlprcejoqbjklmcdfiqejopq"
     "acegjbdgikilmoqcdkopcefikcfjmohlnpqcfinpdiklqaelnpadfnpfloprbhjkndmnoqgmoprfhijo"
     "fhmoqadiopilnopcfjkqbdhjqbfijqfghimcioqrchiopbgjopaeglrbcfgjbdhmnaclmoaflmpbefio"
     "adhijcjlmpadkoqefgkqbcfipdhlqrbefghcegqrdgmnpcimnoahklqceghldhiknegipqabcgldklqr"
     "bcdjradgkpfmnpqefilqaghorefhqrcehmpfklnqcejmriklmrcdmorgjkorehkmnfgioqcefkmacdkr"
     "deglpahklmdejlrcjpqrdefhnbcdkmbgjnpadklpfhilnakmorejmnpabdgndjkpqdehilcegopcmnpr"
     "dfkoqfghjrcdgkoefgnracfjobdfhiafgmoegnoqaefgidfglogilnqbcfioefgnpgnopqbmoqradjmp"
     "bdloreilopadfhldeghiabknreikqrcehoraefhoadhmocdgjnacdehbejlmbghkmbfgmnelnorgilmp"
     "abegpbekoqakmnqabgjmdgiopafglnbfhjlcflpqbginqabhnqcfjlnemnqracknpghmnrgklmnhijnp"
     "filmraegmrcdenrcgjklbefmqfgjmnefjoqcfklmdjlmqefhlpadhnraijnrabcjnadhpqbhilofijkr"
     "cegmnfjkmqcgimrbhijrgijkmahimrcdilnfhkmpcgiloefmorghknpbcjkpcenpqafjlqcefopejlor"
     "aejkoejnprabklodfghmbdgjlfjnordhjkmcdiqrbelpqgijnobdefqbflnpdflmqhikmoacehkabjlp"
     "bcjmpgklopacgnradfkncfghkdfioragjknaemopbeimnefjknadlmrbdhlpfhnprcdfkndeknpbgjkq"
     "aejkrfgijlagijqcgkmpadlnocefhncdfjleilnrdfikmeghprdfmnobdilmeimnpklnprchkpqbghpq"
     "ijlqrehinoabcdhbghkrafglphimnqacfnqdjnprbghinegjlnafhirfghknbdgmrbejmqhjlopaclnr"
     "dflnrehimoajkpqghlprcdhnpbchimabdprdghjpabfnrbcdnpcfhjpbcegkbhjmogjlpqagkoqbehnp"
     "dfjopdhioqejklqbhkopchilrdehjodefklchkmraciklcdgpqdefijafghqcdefgjkmopaefmnfhkor"
     "dgijraenprgjnqraikmpcefjlghjnoceknqabdemacejpafikqbcdgibejkrabcmrbkmnpcdeloagklr"
     "eghjmbdklnbjloqbdehkdhopradgilginprafmprhmnopbcilqbfgklbflmoacfkoaimoqbcghnjklpr"
     "adikreflnoahknocehiqfjnpqjmnoqahjmqacdgmdgknqabijocfnorfijmnceikobjmnrhlmorbfjpr"
     "eghkocdfhoeiknrbcelnbefkpdlopqbikmqghjklacdmnbcdfldhjkrafgkrbcfmndefmpfghopcmopq"
     "adjorgloqrfikloiknoqadejqabehmaghipbcemoabinpcfkprfknopcgjorjklnqbdegnilmnpcfimq"
     "jkoqraijklehlmqadekmacdjlegiorcilpqhkloqacghpadefrceilmjklnoahjopbdnqracijqadgqr"
     "acfhmabfhpbgimocjknraiklnbegmpcijlofjklpdimnreijlpehopqdfhnqabefjabgkpaehjlacfgi"
     "chjmnacoprfhipqbehipefimncdhlmbdfjnbcinrbfgorabcgocghijafjmrcdghrbdejpdhimpijmor"
     "egikldjkmnacdlqchnqrgkpqradfgjdlmopekmpqgjlmrefhjmefglmabekqbclopgklmqbcjlrfimop"
     "cgijpcelqrghiloegjqraeikpcdejkfgmqrcfgnoijknpdefkobcfhrbcijkdfilpbhlmpbdkmoafhjk"
     "abhlrafoqrabhikfinqrabhoqdgklmbchorcdnoqbdikpaeijqbnoprehjnqfkmnrabfgqcdeipafjlr"
     "bdfjmcginqahmnpachjrdepqrabfkmbceprehklrefjprghikr"},
    {18, 4, 3, 55,
     "aeflofiknobjmnodinprfijklacgjldglpqbemnrejkmpbchiqhlnopbdfkmailmradehmadenpahmpq"
     "efgklclmprcefincgknrbeikocdejrahkorcimoqbgnoqhijnrbeilqfghmnbdhlrfhiopbgikmbeghj"
     "bcjkpenoqrdgjopceghpackpqcdklmjkoqrcfhjmadgilabcknabfprbcdfoadijqfjlnqgmoqrdhknq"
     "efgqr"},
    {18, 3, 3, 106,
     "acdhqbdghmdeiqrbchmoefgijbefmnbikmradempcdlopdioprehjmrcfijmhlnordhilmaghjlhkmnq"
     "acklmdhjnpbfhjkcdhkrbfjopbginocgilrbcijregnopacoqrfgklocgknocefprbfhlrabdjlbeloq"
     "cdfkmdgmorbdfiqbdekpcdinqadfnocfjlqcghipabjmqghnoqagimqbckpqabkorcdgjoadgikfmopq"
     "abjkngjkmpdlmqrfghiqdjkoqhijoqfglmraefkqfiknpahkopdfglnacijpalnpqabgprdijmnfknqr"
     "bcdeoeijlncfiorgjnqrbilmpcmnprbgklqjlmnodeklnabcfgbclnpeijpqacegnceijkbhpqrbehnq"
     "bdenrdfgpqeikmodefhobdegjabehicfhjnaejoraelmrcehlpeghkrefglpadfjrcegmqjklprafhmp"
     "ahinrafilohiklqagmno"},
    {19, 5, 4, 380,
     "elopraegjphijknafkoqeglpqehoqrbopqscfnpraiprsfhijoabhnrcdeopefklodehprcgjnsghkop"
     "fginqaflmrcdflnadfnscgjmqdefgsbeglmahjosdfklrbeghsbchmsbgkqraflopafgoqehjmpdfmoq"
     "dhirscfgipcekqsgmpqshlpqrgikrsfjoqrbefiscelmsabjknalmnqcdnopdfjlogklnrcfhlqcdjkr"
     "dejlrfjknqbempqfghnsehmnsfgjkoadfirbfgjqilopqfkmnsdkoqsabopsjlmorcdefqcdhipajkrs"
     "cefgkeklmqagnqsfiqrsbgknoaelnsknprsacdlsacehjcdgordfilsbekorefipqbgimqabdelcdhmo"
     "bfkqsbehioajnpqfjmnrbioqrfkpqscdfrsbdnqrhinoqmnorsabdikafhkpagklpekmpregjosdjkmo"
     "dhlnrackpqdglmpbeflpdimnqbceiracklsacfjlajklqabhlsbdjorcinrscfkmpaemosabdfrfgjlo"
     "ahqrsinoprdefikckmnrcinqshklrsagkorchjnrefnosfijlmbdgprjklnoacdkqdlmqsblnosbhkmr"
     "cijosegikqeginpghjnochjlobclrsglnoqadgjlbeprscfmosbdemnjkopqbcikmdmpqrfgjprbdfim"
     "diklnbgmrsbgjopadjprdehlocdilracdindgiosbdgijikmpqefmprghijlabclogkopsbenqrabhmo"
     "bejnrceikocdknscfhqsbckmoadfhocfimobcdhpbchkqadgpqaepqrabdmpghlnsbcjpqcdgkmcdgjq"
     "bfnqrbdhqsefhlnafglncilqraeghibdhlmafgkmfhmpqegjknbfiklbfmosghopqhjkqsijkprhikor"
     "cegilbcinpacmqrhknoscegjrcfijkcoprsdfghkfknordfiopdkmqrcjkmsbeknpacijoabjqsbdeik"
     "bcfhoademrehlopabinsaeijodefjpbghlrilmnoblmpsacmnpbdlpqceijmcdlpsbgilrcjklpcehmn"
     "aiknrabcegcejnoghmnqbchkldegnrjlnqsachiqgikmsghmpragilocglmpbcdjmbgnprdgknpijlps"
     "cehpsacnoqbfhjrgijqrfgjlsaefinhklmoglqrsagmnoacdfkdgjmshknpqabehqabjlrfhjlpdgklq"
     "bejkobckprefhijehimnegmoqahorshikpsdfhjqbijmrbcglsdhjpsbhijpceghjabfnoabekmcelnq"
     "acgrsadhkmbdfgndeijqahilmaeknoefghmcmopracefseikosaimqsafipsckloqbcfmnachmrefgor"
     "aimopacnorabfiqbeloqdhjmqfhjmsghmosacfopcghincfgqracfhndehklbdegobfgipagijmcdghq"
     "aefjmbcejseflmqbfjpsadloqdijnsefhkrejklsaghjrbdjksbhikqfilnpadhjnblmnqabghsacghk"
     "bcdiohilqsjlmnpbehjqbijlnjmnoqfmnopdeioscgnoqbgjkmeilmrfhoprajmpsaeilpdenpqbhmnp"
     "bdfhnahlnpaglqsdgimrbdkopejqrsflorsacelradeksbjnpsfhimrdimps"},
    {19, 5, 3, 35,
     "ghiprdejnoghmqrbopqsaenpqdjnorfhiqrcehkradhlsdfkmqdfikpcjlpqbilmnbehkrdgikqacimo"
     "bcderaklrsabfgjfhmprefglobcdhkcfgnshjknoeijmsdgkmp"},
    {19, 4, 4, 930,
     "bdlprijmorbejloaefhmfhimocfjlqklmnpfhmnradhorbhkoqajkoraehiscfikphijnqclprsbjmno"
     "bdimsfhorsfgnpqabekpabdnpdefgjdehlsadnosabfgjejprsbcenpadgnrfjnprabfikbeijscdils"
     "dfhijfhioqfghopfkmoscfhiscejqraegjsbcdgmahijkchklpchiqrcfhkocgnosdefklfjmnsbhnor"
     "bdefhhilmnbdnoqabdrscefhlklnorahjlpadfgmdgjmobcopqagilradefreinqraemnpdehosefhjp"
     "bdhjncdmosabiopfjkpsghjkmgknqsabcjpafmprbcjlnaefiqbdjmqcfmqrdklnqehijlcfhjraegqr"
     "abjmsceijsglnpqfghmqbejmpghlprbdehkckmpsefglqaejlqdijkmafglpfgnrsghjpsbhklnaeipr"
     "cijlqcfgoqghilocemprfgjmpdijkqefhksgiopsacdfkbcfhnadejkacdgsaflpsglorsafkprhinpr"
     "befmrejorsgikmsehknrcdfjnhilrsdhjmqahiopcdefsafhkqdeghqakmqrcfkrscehipegjkphjnps"
     "jlpqshjlnoejkrsabeghklopqacehldfinrafnqrdfgimaimoqbdghsacdenachknadflnblnqrahkmo"
     "bdfopaehkrbghiqabcemcfnqsdhjkoghmosbdinocghorhkmnqbdhipklmrscdjorbcehjdiknscegkq"
     "dlmorcefgibchpqghinscfjosbcekrahlnsefjlsiopqrbgjknbfhisbdfknbceiqaflmqfjlorikmqr"
     "bjoprcjklrhjkprnpqrsaciordilmnchijmbdensbgmoqabklrajmpqcfnorcflnpfhmpsfhjqseilqs"
     "cgjklbdejregjnrdfgkqehimrfijkocdhiocglmsakprscdnpsbfkqsdeijoadglsbelmnfkmpqbfior"
     "fopqscdipqcfgmnefilmalmnqadhlqbfkopbjlrshlmoqehkmpfgilsabhosacgkrdkmprcfmordklps"
     "bgqrsgiknpaboqrbjklqbijoqefjmobehiobdmnrdkpqrjlmnqalpqrcdeopbeiklefjnqajlnrceioq"
     "bchmobfmnpdekmnafgjnghimpbefjnejnqsafgoradegmdgmpqabcgigjklocghjnfhlnqacfmsdehin"
     "abchscdkmqijklsbefhqcejmnbehlphknrsbghnscepqsdgmnseinosabfhlcklnsbfghpckoprjknpq"
     "afhloegpqrbckpqjnoqrilmpsanoprabgksjlmosdhkmsfgjoqfloprdefoqdjmnphmqrsafhjmcdegn"
     "bfglrdghirefkqrbfhkrfiklqaeikoefgoschjlscdkoqachpramnoragjopijlopbhjlqacdijbcjps"
     "acfoqaefpsdfghncdeiranopqbfloqabijkciklmdjopsdfjkrfgkmpcdekocnorseflrsagiksbcegs"
     "eikmsaklqsbfgjraghmpejklmadjlsjknoshlopsbijlmaghoqadgkpejnopablmpcgirsdejmsdeglo"
     "chimseimopcelosailnsglmnrehjlrbilosakopqhmoprcdkrsbhlmsfiprsaiknrabdfmbhnpqchmnp"
     "aemosdhlmpbcdnoacdeqeghijailnpaghklbdemocehrsdijnsceglrghkmnbcorsbgnopacfindeips"
     "fknpsagimoafknsacdhmbehpscegjodelqrbdegpbfgmsadmqrdgilqacdlrfhklmcjmrsbeflnchikn"
     "beoqsbegnqbkmnsdfhlrgmnqsbegjmajknpeghlneinpsefgipdfmrseilorefklodlnopaceorabdjo"
     "acnpqfghlscjpqrgijpregmnocfilrcdfglegijldjknrbglqsbcgnracgmqadfhsbdiqreikpqbdklo"
     "bfimqdhopqflqrsgklmqahilqhklosfhinocgimrbcfgqcflmpabdlscehnoagjlmgmnpraceksadfip"
     "aijnodijlrcijkpdlmqseiqrsgjlnscfhpslnoqscfilocdelmdenpqimnrscefpqhjmnrdfjlmacgjr"
     "adjprelnoqcdhkqcijnrclmpqcfjkqcdfmrbcefoeghqsdimprcehnqfinopadgiscghlqcgpqsdefis"
     "cknqraghrsacjmoaghnoabfnoabkpsefgmncdnprablnohimpqcejlpdjqrsbilnracegpchjlmhikps"
     "ceghmacikqbdhjldhijpefoprcgjnpbcimodekqsdfgiodejpqbcflsjkmqsdhlnpfhilpeghnpcfgpr"
     "ehikqcginqkoqrsabhjrikmnoajoqsbikmpelmpqbeknojklnpfikmrblmorbdjkpbfhjoekopsbiknq"
     "fgklsacglnaefnocemnsbcmnqacklocghksfgiqrafjopabenraclmsbfginhijosafhnpbhikmgjlqr"
     "cefkmacjnsadpqsadfjqbdghoijmpsdhiqsbhjmpdghlmbknprfgjkmghjorbfgmoblnpsabefsilmqr"
     "aelopdehmrabejqbcjkodfoqracfjpegimqdegrseghkoadiloegopqbfnosefhiobelqrfinqschkmr"
     "acknoaeijpacopsdekpragloqefghrbgjpqcgkopabgmnagipqaegincgkmodefnpbfprscdknpbfjqs"
     "cdhlodjloqbcdelbefjkegmpsafkmncehjkcdhnsfglmrelnprbegoraijkmdfmnqacfghdlnrsafimn"
     "bdfhqachjqglmopbfklmgikoqdfikscefnrefklpadinqdgjmraegkmcfmopiklpraefgkbdfhmghnqr"
     "adikrcfimpbmpqsbgikodefmpacghiacdgoacefjbfnqrbijnpabimrcdimnbilpqjlmprhklqrhknop"
     "bdgkmcdlnqhikorcfgjsbdfjscdjqsbehopabeglbcdhrbdfgrilnoqcdfhodhprsacjlohjopqbjkmr"
     "egklrchlnrbcdgjfghjlbdepqfhjknadfkoaeklnfknoqaeknqdejlnginoracfilbgipsceikrabkmo"
     "bikrseglpshlpqsbgklpbegirdgjksdfjnoacmnrabnqsdfjpregiosdhikleglmrfijpqalorsaceim"
     "bcfjmbchiladmopaehjnbcgmpekmorabdgqgkmnrfgkordenoragmrskmopqbhijrabjnqfglnogijkr"
     "gmoqrabiqsagknqbghjladeoqdimoqabfpqceilnelmnsdgjlpcdfiqcjnoqdeilpbefipadhknabclq"
     "dhnqrafiosadklmbcinsafjrsacdlpadkmscinopcdgqrcjkmnehlmqaiklpghkpqdfkmoimnpqaeilm"
     "egknsgijqscdehjdfgpsbeklsdhjrsmnopsbciprbdgijabhmqadjmnbemrsbmopsfjmqrgjmrsbhjks"
     "aemqscikosabcfrafgqsehlmodegikceklqbcdikbcghkcgilpahnqrefmqsdghkrefiknabcdhbdkos"
     "cgijoafgijimoqsejkoqfijlnabchocimqsabijlaflmobgilmahmnsbdmpsgjnoqehjklaijrsabhkp"
     "cdghpcdgikfmnoqbhlorafjkldgklrdfhkpbgkqrdikopdeimqagnpsemnqraimpsdginpbdkorgkprs"
     "hjkqraenrsacqrsacipsgijmnabcknbclopdfnqsbcdqsbmpqrbcdfpehoqrbhqrsadelsbcgloeijmq"
     "ackmpjkmopadehpaejmraehjobdglnagjkqdiorsabdeicloqrbcfklbdlmqcfhmqaijqrbeimnefijr"
     "clmnoabdkqflmnsbefgkdfloscklqscgjmqgiklndgjnqahlmreghjqbekmqefhnsabegoabhinehjms"
     "aehpqfijmsbcjqrmoprsahjpsbjnrsbckmscemoqhnoqsbclmradghjfklnrdflpqadhimbfjlpbcfij"
     "aeflrabgprbehprchjopbghmrcdjmpfghikceknpagkosafhirahkqschoqshjmoqdgoqsacjksfhpqr"
     "dgopreijkndhmnobdfilikpqscdjklcfgknbgjosbehmndgknoiklmo"},
    {19, 4, 3, 67,
     "hikqrbcdijbcfmsaelmobghlqadgpqeijnpjklmsbghopefimqghjkmcgjosmnqrsfghiofinopdlmps"
     "bhnprafiklaekoqdfgjlaginsdgilrabcnsciorsafjnqdehnobdekrbefjrfkpqsakmprjlnprdfhkn"
     "cfgmrbilmnachjkabhimchmqrijoqradforcegknbgknoahlosbdkqsbceisdjkmoaegrsacdelabfjp"
     "ciklpbejpqcilnqefhlscdgmnegmopcehmpdhijscdfopbloqr"},
    {19, 3, 3, 127,
     "acgikaefhsaknrsceiqsgkmordefkqafimocflnrdlpqsdfgnsadfordelmoboprsbcelsacdegchlop"
     "bcehkahilsacfpsdghkmadjmscknpqabenpcfhinahmnodehipabghpcgilphjoqsdjknobfnqseflms"
     "befijgkmqscejlnaclmqacgjmaelpreknosabdkphklnsjklmpagqrsdfhjlacgnoaceoscjoqrabmpq"
     "aejkmdimqrabfloeginrbehimbdiksbgjkndgijqacdhqbjklqabcirbdenqehmnqfghiobilmplnoqr"
     "hmopsafhmrglmnphlmrsfgjprcdmnsaehiqchijmcefgmbchlnbcfgqbjmnrbgimsijnpsbefkrbdglr"
     "gjlosehjpqbcdjpikpqrfjmoqefnopghjnqcemprafgklfilpqafjnqhijkrcghrsfiorscfjksegkps"
     "ahkoqeikloehoqrdhnprbfhqrdgopqaijlrabhjsaijopbdfmpbinoqbegjobckmofikmnadilnbdhos"
     "dejrsfhkopcdklrcdfioeghlq"},
    {20, 5, 4, 481,
     "aceoraknophjlstadefgabcmpeiklmfjostdglnqeghpqdhjkrgjlnpcdefqahlnpgjkltahjknbcint"
     "cghisfhmntefijmabgosdfinrbfopqefkmniknotcflosbcefmbcgltbmnprabjqrfhjlrbcdeibckot"
     "bejlncdkstcfgjqdfimscehlqaefipaceptcfinphjmnobefhnjklmpbdjotbegjqfjkoqeloptafkrt"
     "bcloragioreghntacgqtabgntbfilpdeilmdgkprefiotimnptcehikbcdgnejpstcjkqsdflrsgiopr"
     "bjklodekntaginpbfjnsabcnsbdklqfkmpsflnpqijlorbcdftagmnqafjptabdejhjopsikpqrfklnt"
     "cghnrbdhitbdnotaegjkbgjlmdiqrsbhilpfhloqbcdjsaefhidfhpsegmnsakmqsabcgpdjkpsbgiqs"
     "egqstacdhkdnoqsefprtefjmtelmpsagilmailotadkrshijksajkptbegiocijnrdehjlbfnqtcdens"
     "fgmotacdgsfhkmpgjmotaikstcemntceostceklpdmnordiklpdhjkmcdfgoaeinqdgiltadfqteiqrs"
     "bdfmnfijoqdgnopbeiqtehijpcegkrafiklcjlrsaegjrfhnoqbdelscfnordgkotadlntbekprbgjks"
     "dfghlbfkmteimrtbijkpaelstehnprafgnrglmrtbejkndgjosghjkqbenorfghmpbegmtbgloqchijq"
     "bchjtabfhlcflqtbghknklnprdhjntcdekqcejmsehilrclnpthimoscdioqafgjscegjocknrtefins"
     "adepqbchopginqrabehrlmoprfghktbhostabeiskpqsthnpqrablmthikmnciopthoqrtachjlgklqs"
     "fipstbejoqcmnosdelnraijlscgmpsfgjmrcjmntefjkraghiqcfglndgknsgkmntaefgldhkosfhkor"
     "gklqrfgikocilpqafimrghpstdgrstabfgifknrshiopqdeikrchklqhilrtdeistcimopgjprtdejno"
     "fghoscghmodjmstdgijnagkmrcdjopabjkmbdglrbfgkpbcfkrabciqiloqsafhjochkpsbefqregikp"
     "ablpsehjqsadfmpabortadjmqeglnoaijkoagmpsflmrsdefopcjlmoalnosdehktbdnqrgijqtbfgrs"
     "cfjptijkqtdfikqafoqscegildinpskmoqracdnqefhklbghjrdhinqcejrtacfjnacklrjmpqshnqst"
     "dhlqsbjlpqekmosahmrtbgikrbijmrlnoqtahiprdfhrtadhloeflorbclmscgikmbdkmojmoqtjmnor"
     "abekldkloqadghqcfhqtadhnsachnobgpqtachrsbhprtcdgjtabhmoghiloefjlsgmoqrcefghbcijo"
     "admotcdhmrbfgkqalpqrbdfmrcdpqrdeghodflptbklrtbdegpaejlqacemndmpqtcenpqaeintbfjpr"
     "befstciklnagjotgorstbhmrsabinpejorsabhkqadiordehmobjmopklmosefgpqcdfjkgijnscmnqs"
     "fgirsehkrsaglopciprsbehlmacgkpcfjlmcimstacfmodjlnqdeqrtcfkpqdfhkncfirtdghimbfhks"
     "acijmbdhpqbdknpabdgsjknrsdfijobdflodgijpbnpstgmpqsacdilejkoqdegmqbimnoblnqrinrst"
     "glprsemopqacoqscgknoaghkldijqrchjnpahijtbcdgraemrseimnqgkopqcefkshmpstaemoqeknqs"
     "dgklmbhiorahjpqcjkorejmprcdlotehkotehkmpbfgjodoprseghmsbilnrhlnosacfprbchmqbikos"
     "jnoprhlmqtadprtbjnoqbdimpfilmqadikmafjstajnpsclmqraefnoabdkoahjmsbkmnqflnopbfhij"
     "hilmnhkopteilnocdmnpfgqrscfhisbefknfjnpqaknqraeopsbfmqsalmnsjnqrtaipqtiklmrdfjoq"
     "adjlrfhmqrbhlnsfgijncdhlpaekqtbijltbqrstfgnstckmrtbceps"},
    {20, 5, 3, 42,
     "beikobfkltbglnriklmsaijmpcfhkoabglpacekqadkstabeprhjmntfiqrtadghtcejlrbfgjsdejlp"
     "gkmpqenoqshknopcdfmpcghipdefmocjkrsbcdinafiosbhmqrdghlsamnrsefhqsbcpstegintaloqt"
     "bdijqdegkrflnpqcgjmodoprtafjnrahijl"},
    {20, 4, 4, 1173,
     "bdkrtfgmrscghltfhijtbcfkmghilqhioqrdfostbdmpqdfkmrbdfhkfglnrhiklrafnoqcghptcdehi"
     "adghsghlordglopdepqsbefmocfhotegjlobdfjqafikqbhkmpejkorceoptcgjktejlqtaegpqadelt"
     "himnpbhmptagkqrbcdhtamnprefimrbhkoscgmnsbejosfiklnaefpqbdfmtcdgpqcfhntempqtbcfgq"
     "cdkmtdeikrabceqadhitbceqsahkpseflorefgkradmqraeiktaiostbgikplnopsfkqstabgopilmnt"
     "cjlmsabegmdeioqcnpqradopsaghimfjnorhmopqacgknbekmqcehlqbkmorckoqtelnotaiqrsefhlt"
     "agjnsdfgiqadikrcdekojmoqracikodklnpcelstcehnpegjlnagjkpglpqteklnrcekmsafjkrdhmqr"
     "bcflsefqrsacghrcefhrijqstcgnrtcdmqsehmorfhikoadhiqagiopchkstdeimoabfioabfgrfhlno"
     "agiklknoqrbdiklacdnrehjmnchjlpchlmobeilncdinofhkmsbcegkijlopcdnptfijosceijsadfjo"
     "hilntbgjrsefiqtaceilbcnrtenrstfjkmqcgjlrcgijnbdhimbhjkmlmpqrbirstcknosfghktajlot"
     "befnpcjkmrcegimbcdlmeklqtgijotceiknbdqstbkmntbfilmacipqacjrseijnsacfrtbdkmskmoqs"
     "eghklampstdgjkocilnpbinqsadegodflmpdhirscimnrcjoprahilodjnoqacenodhklmfgijpfghns"
     "bcdijgkrstdipqsbeijpbgjptabiltdhkltcgirsbdglqgjnqtdlprtdhjknegjmtdgjstcfkrsaehjo"
     "ahlmqaijptacdjqdmopqbeilsfhjlrdenordefstabeijjklpsfgoptcjkpsbilpqajnordmnosceklp"
     "gijlmafhisakoprabfjncfklobcjnoklorsehiotgijrtbelopdefhnbgmpsafhmtdknrscjkmnfjpqt"
     "adilodjorsadhlnahpqtfgjknafghpafgkmblnprdgilnahoqsbcdkncejpqbdfisbfhmnegiltabcks"
     "cdklqfioqrbcklocfknpflpqsabdoqdegmsbchilagjmrcfilqabhktciklmbcjqrejmrsadegkbdent"
     "chnpsemostfhklsdfgrtbdelqbdfgochnorbgjoracfkqadfgsbdjloahnqsefhkpbijksabjqtderst"
     "cdhkpagimtacgotfjnqskmoptbcnpqdemptjlnrtabhrsdhkopcdjmpghjlsacfhqdklqradgijdfhil"
     "aklnqadfhrbehlradejnegimnbfiptcpqstcdfipadgoqegmopcghkmbcgotdfgklehknodkmpriopqt"
     "efmnsefkmtbnortbefpsbdhnocdgmobdmnpbfjmsabnptcfopsabjrtabcfpbelmtabikmjklnofknrt"
     "fgjlscdhoqceiopadfnrgklmqdghorajkqscflmncegnpfmnptbgnoqegnosbmoqsbdfprjmqstdelno"
     "adortikortabgiscgjoqehloqdfkpqhimqtcefgsaflnpainopachopafginbefglbefjradkqtbfhrt"
     "cejmoafimrbcipsadhkrcefktcfjlqbdiptcqrstbcfinejkstilnoqcfiqsbdeikfgilocjnqsfinps"
     "ajkntanorsgmortacehsdjmnqcdjlnfgimscgqstbinopgkmnqcdfgndinqtlmnorhjlmtfmnorceflr"
     "begioghqrtilmordikosdlnqscglnobcjstbdnqradgptadhmochijrejnqrdijlqbfnrsehijlbdhps"
     "cdfjmbfopqeimqscefioacegtachjmeikloegijkceghjabeklghipshikqsabgkqaejmqknpqtaikns"
     "ehiprafjmtjknosbeoqradhmpimopsbgkrtdglrsdgnotgikosbklstcmnotacgpsdikmqbloqrfklpt"
     "adknoghijnahjstcfgmtafiltbcmnskmqrtgklotcdghncelmnbijlrfhinrikprsfijlncefnrafhmr"
     "dfimncijkoadfrsafhkndhknqelmpsdlmotfgjmnaclqsbekrscfghqaefntaegjscfmstdfgiobilms"
     "cikqrcioqsefgmqaflorlmoqsaelpqefjotbijmtdjkmtimnqrehkrtalnstakloqehikmgijqsabcjl"
     "aegirdgjlpdghikdijkpaeoprhlqsthjklqafkmncjmrtacfjobjlnsafmqsdefhocjlordgimpbceit"
     "egkmodhjqsginpqachklabhlmahlpsghjntdijmsdejkqbhlnpjkprtbegjqfhlmqafkoshijmrghmnt"
     "dhnprbhjnqabgnpehlnsmoprtadfjlanqrtbdiotaehkqabmnqcdilrghjkraklmpcfhlpcdegljnopt"
     "eijmrcdfhsafkotcdforbjmotbfjlobcgpraehkmchrstdeghtbdghqeimntahnotahoprghknsaclmr"
     "hjkrsckmpqdhmstabeprbfklrailnrfgistbhjopeghlmjmnstghkpqdgmnrabdinklmnsdfgpsglmst"
     "bcehkcdfltabeotfhiopgnqrshlnqregkpscdemreijnocgmqrbdgkmbfgmpadnpqacgiqaglosdhjrt"
     "afipreilrtjlostabjmpehjqrbjmnrcdgjsbfhiqnoqstabchncdejrfjrstdflmsceiqrefghobdkoq"
     "abdjshjmpsefkoqaefjrhjnrsegiptdefmqbfgkpahirtdfnopabflqbehjtfgpqrabcosacgmpaglrt"
     "ijprsbejkndfhqtbilosaenpscegkqbhlothlmrsehopsgiknracefmabcdgfgmosbpqrteglqrijklt"
     "glprsjkoqtcfgnpgilnscdensabdlrcfgjrajopqchjosfjkopefiksbhlqsacejkbcehoacfglaclpr"
     "cgkopbcimoghlmnghmqsdegprcmorsgnpstahmnsdejlsfhnpqdfikteklmrcdfqrcgijpfhjoqfghjq"
     "afgqtgopqrghostdgjqrdefkpaeqstabensejoqsdfijrcfirtacoqrdfknsbdeosackmobeimqcfhjk"
     "efhqseflosacdfkdfloqgjkmsfinotdehkshjortefgnrchpqrbknpsbhijsclopqbekopacfnsbimpr"
     "cdikschmpsknoprbfghlbdmorblnqtamoqtfgkoreiorsaemrtafikpghmprhklopadgnrademsdoqrt"
     "fhjmobfhqschilsaeimpfjmprajklrbdjltknostbcdiqaehnrchklnbgknoagkstilqrtfhkprcijmq"
     "dgkltchikphmnoqfloqtbcertagmnoejkmphjkmqbhkqtacdloeghjpaijlsflortadmntclnrsaefhl"
     "acdhjcfmprajmosaghkobcenqfhorsafjpscefjsbijoqagintdjlmrghkoqaejlpbdgnsefjnpacdim"
     "gkmptbehpqcejntinprtglmnpdhijobdhjlhpqrsabdgtajlmnbmrstbdlpschkqsdgknpdgmqtaeknp"
     "cioprabmoremqrsbdflncfgnobgmqtefgitemnprdhlpqcdeqtfmnqtefinqdioprdilstcdhmnbfknq"
     "eghiqfhpstaghnqdghlpbgiqrafgjoeoqrtgklprgjkpqdejopbgimncglnqcilotfgjltghjkobfnos"
     "dehlpafhjqfimotbklpqhknptdeflrdfhjpbghnrgikmrfglmoaloptadilpcknqtdjmopefprtadfqs"
     "ajpqrdklorfgnqrbopstehnqtdegnqaijoradinsjlnpqijkqrcdjklbjknpbdejmbfgkshinosefkno"
     "bcdefackptgilpregkntabefkefjlmcdfnqadklsbgjklchjqtelnptfnprscorstaefopcdgkrdhopt"
     "bklmnbcfhpegjrtabcirabpqsaklrtdghjmgjloqacimnbemnobcglnbegstcegorclmqtdimrtbcdrs"
     "dfkmobchmqbfjlpaelmoafmopaelrsfijkmbhiknaeglnikmnpceprsdijnrabglpabcmtgjnprdlmnq"
     "cghiofgklqbhnstfilrsaeipsilpstadejtgikqtdhnstcinstdjnpscehmtadeqradglmbclptbefhi"
     "acjnpadjprcklrtbdgjnbglmrefhjscfmoqaehptbcdopbciktghnopeknqsbhjprhmnrtabknrbghit"
     "fimpqcglmpagprteghrsdoqrshkmnrafklmagmqsfjqrtjlqrschinqbglosdipqrbekptacfijeflnq"
     "fhkqrbegmrbcnoqhijpqabfhocfjptchkoradjkmbcfhjblmopacmnqjlmptbfgntcdjotaghltijknq"
     "bfgltcemoqachitbhklrbhiorabiqtefhmpgimoqbcejlbkqrsflmrtbghmobghkpabhiphlprtagjlq"
     "dgkqsdeklsbclqrakmrsflnstabdkpdehmqbgpqsdhlosabghjabhqrcgklsabfsteglqsfloprboprs"
     "dlnrtiklqsbdehrbfjktbdgirbcfqtbijntcmnopbhoqtgjopsahjnpcijltaklmtdfjntimnrsbikoq"
     "dekmnhjlnoacdstcfhimbcgildfghmbfikrhikptbefqtdekothjkptdfjksabdfmehistaciqtdmprs"
     "bcdjpagorsmnpqscdhlrcdgitablmshimosbcjkqbfgijabdehacimsbeinrdefgjcelosefilpikmst"
     "degisiklopcdprtbcghsefijqejpstdkpstcdgosbfkotaehindeinpbckprhilmpjklmofkmpsabjko"
     "acekraeioqbehmseilmqbcforegoqtaeflsdikntailmqcjknraemnqeikpqbjlmqakmpqcdlpsdjpqt"
     "acdepadfptaprstaclntgklntcfgikikmnoefglpekpqradefibeghnablnofgoqscfhjnbjpqsenopq"
     "efjklcefpqaefghbcgjmbdegpgjmpqdeijtgjmnodehjkijmnpdeilmbfmqraflqrkopqsfghirbcemp"
     "aijmoginorejlprcimpthkmotbchmracgjtaekosahijkaijnqadlqtahjlrblrstbdjkrdhinp"},
    {20, 4, 3, 79,
     "dfgoqejnoragkptbdiorlmoqtainosfmnptakmorbhlrscgrstehkmrcgimragmnpdiknpiklmpilnqt"
     "ceijmamqrsfkmqrabgqsdjkstacdopbhnotejlpqdgklseghkoaehstbcfosbcklmfjknscghjnadhil"
     "ghlnrbfglpbefgkfhijnbdjmqdflprgjlmofioptacdjtacfjlhimqshjprsgijprciklsdegjtcdfgh"
     "beopsbdilnbjprtdhopqcekrtdemnsbdekqbcnqrfhlqtadfrtabhijcelnobhimtjkloqcehkpefims"
     "abfipcegiqabelracfhoclpqsaeknq"},
    {20, 3, 3, 148,
     "cdgjrefjlncgistfklopabdhpdghjnagjntcgnpqbehjmfgjqrhjknsijnopabhqtdilpsejorsijkmr"
     "bgjmsabgiqhlmpsbcfghbcjntkmostfgiknbegnrcefksacdingilmnbfhikabcmsdhlrsefiltfijms"
     "bgoqtafgpsbdlnqjlmprdefhiejmqtbflmtafkrtegkmpcgmrtabknohimntaehstdhkotfgklqbcjkq"
     "demnoaelnpbfmnpaefimadekqajmnrcklmndejpsehkrtikqrsfhmorbgjlpachjracegogjkotbdijm"
     "dghptacfqtdfjkmgmopsbdforeikorbcdeteknqtabilradfosdknprfglrslpqstdiqrtadegrdfgmq"
     "hijlqacjkpadmptghiprbcimoefgotdgilobeinscegijacgltdelmscgkoreghloaikpseghqsbhjlo"
     "adjltchkltbeopqbcprscdemrefprtbjrstcfjmocdhmqaklrsaijotbdgksbclosabefjdfnstcehnp"
     "fhjptbkmqraopqrbikptajnqsaghkmfinoqgnopsbhnqrcfinrcdiklafhlnchiosefipqdjopqcdflp"
     "cimpqbejkllnortbfhqscjlnsalmoqhkopqcdoqscnoptmnqrscelqrahino"},
};

} // namespace

// The table has internal linkage, so code outside this source file reaches the rows through this
// function. The element type is const, so callers can read the entries but not change them through
// the span.
std::span<const ReadyCoverEntry> readyCoverEntries()
{
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a row needs no separate count to be updated. No row is copied, and because the
    // table has static storage duration the returned view stays valid after the call, in the order
    // the rows are written.
    return kEntries;
}
