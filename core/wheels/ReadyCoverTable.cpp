// Written by vardelo-wheel-table (tools/wheels): the smallest covers its long search found.
#include "core/wheels/ReadyCovers.h"

namespace {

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
     "bcgjmbcghlbdfghbhikmbfgkmaceimabchjbfgilcdfimaefilcgikmcfhilcefilabeglbdgikcdglm"
     "aefjkbcflmbcdegdeghmbfjkmafhimabcefefhikbdefiacfjmabdflbdelmaegkmaehlmaejklcehlm"
     "beijkaehijbcdklabfgjcjklmcfijlijklmbdfkmbcejlbcekmdegkldfjlmbcfikbfhijcdhjlabhkm"
     "fghikafikmadfgkafglmajklmdhklmeghklabfhkacdelabfimbefjladhjmadhikehilmbcdfjcefhj"
     "egijkchijmbcgijdfhimadejkdgjkmfhilmacfgiehjkmefklmacgjladegiabcdibegimdghijbdehj"
     "achilabdehbcfghacdfhabdjkacfkldfiklegjlmcdefkacegjcfhkmbefgkcefgmhijklcdgilcdghk"
     "ghilmdefgjdfgimagiklabejmabeikdfhjkcdijkbcdhmbcilmacijkabclmadfijcdehicdejmaefgh"
     "deikmagijmcghjlbcehibdhilbghkmefijmfgijlbfhklacehkabdgmacdkmabhklbeghjabijlcfgjk"
     "adilmcegklbdijmadghlbchjkafhjlbehjlaghjkdeijlacdgjbeiklbgjklbhjlmabghibefhmbdehk"
     "fghjmefgiladefmfijklceijkfghklceghiabcgkbgklmacghmchiklcdfgladjklbdgjldefhl"},
    {13, 4, 3, 19,
     "aefhmegikladikmbfhilbcglmcehijbcghkdghijadhjlbcdemabefgdefjkacijkacdflbjklmcfgjm"},
    {13, 3, 3, 42,
     "adjlmafgklaeghjbghikabeilacefibcdimegikmdfghmcdefgbehkmacdhlafhimejklmbdfgjcefkm"
     "abfijadekmbfjlmdfiklabdhkadfgidehijabcgmbchklcefhlbdeglcdgjkacijkbcefjbfhjkchjlm"
     "gijlmcghil"},
    {14, 5, 4, 86,
     "behkndefjmdghmnaeglnacijkbegijabcefacgincdfknafijlcfijmcdehmehilmefghjdgiklfgklm"
     "acfgjacdlmghijkbeflmabimnaejmncfgildhjklbdekmbcilnbdfhiacehibgjlmabhjmabikldefgl"
     "acdeidgimnbchjldefhjcegklfjlmnabghlcegmnbcghmachkndhiknbcdgkacdhicdfgjcdglnabhjn"
     "bcikmafhlnghijnafgimdijlnefiknadfknadeghcejkmegjknbcdjnbfgkncfhmnadghkhklmndijkm"
     "aegkmcejlnbfjknaejklbdelnbdflmafhkmcfhklabdgj"},
    {14, 5, 3, 13, "eflmnaiklmbcejkadehifghkncdglmacfinabgijbhjlmbdfjn"},
    {14, 4, 4, 255,
     "bcdglaefklaeimnabijlbcfimabdelaeilmegjmndgiknagilnabijneijkndegjkbhjklacfmnceikl"
     "cehjndijkmacfildhkmnadijmcdeikcejklabfghbcdijabflnadghlacklncdgklcgjlmcdjmnadikl"
     "hiklndfghkbefijabdhjafiknbfgkmdgijladflndhilmafhjnbcgjkaehilcfijnacghiahlmnabcdf"
     "abcjkdeijldfijnfgklnabcimaegjkbdfgjafhimgijmnacdjkijlmnadehkcefhmbdejnbghikeghln"
     "cfhikcdilnbdfikaceijbcjlnabchlabfjkceijmcdfgibcehichjknhijmnaghkncdekmabgjmcfjkm"
     "cefgmbdgkmbdhlnfgijmbciknbegjlbcdhkbdehibdfhmbcdjmacfjlchijlbfgjlbfgineghijegklm"
     "behklafgijbdfilbcdejabdembklmnbcgilfgjkndfjklacefhdefhlcgijkceginfhjlmcgilmbhijm"
     "efhinadhkmcefknbchmnbdhklcdehlacdjlefhjkehikmbdjlmbdjknchklmadegidghimceghkcdflm"
     "fijklaefjmafglmcdhimbceflbcekmacdenacdinachikajklmcefgjefkmnfhikmacdhnadfmnbdegh"
     "achjmdfgjmbfhknabhkmacegladgjncdegndfghndeklncghinghjkmbehmnbcglnacekmaghjlcgkmn"
     "adelmbcghmefjlnfghmnefgikacgjnabefiaehkncikmndehinbcdgnbegknbegimfilmnbgijkcfghl"
     "abhinabclmefgilbfjmnbdefnbfhildefimbeilndegmnbdefkabehjajkmnbeflmabeikabcendehjm"
     "bejkmacfgkbefghcelmncdfhjabgklahijkbiklmbghlmaefgnbcfgncdefibghjncdghjadfgkdglmn"
     "abgmnbdimnfghijehjlmabdgiacdgmgjklnaeghmbcfhjagikmbcfklafhklabdkndfklmdefgladfhi"
     "cfhlndhijkghiklaejlncdfknadefjdhjlnabcegabfkm"},
    {14, 4, 3, 21,
     "acdeggjlmnbdfgmcfgijcefklbfijkabdeiadfhnahilmcdhjkbcimnafjlndiklnagjknbcghldejlm"
     "abckmbehjnefhmneghik"},
    {14, 3, 3, 52,
     "bcdencdklnacdineijmnabclmdfgimbdefkaefmncdghnbfginfjklmacfgkacehjdgilmadjkmabhkn"
     "efghjbghklcdfjnbcfhmaghimcehjkfhiknabfijehlmnabdegadfhlbfilnagjlncefgldhjkmbcgjm"
     "bhjkndgijkchijlbdehicdemnbcikmegkmncefgibdemnaeiklbdejl"},
    {15, 5, 4, 124,
     "dfjklbfjkmacijmcdgjnbfikmcgkmobefgnafhkmaiklocfjnoeijlnbcgiobcklnbchknhklnofghjk"
     "chimnbcdilabcfjcefildegikbjlmofgijleghlobcdejadiklcdfghefhjnabeikcghlnchiklbcdfm"
     "acegndhjlmaeklmcghjmghijodeghiaelnofhmnoaefhmabhilbdghkbfhlnachmoabdfocdenodklmo"
     "begimaegiofhilodfiknbghmnefjmnefhkoacdgkacfincejlobfgkobdijnbdhioabghobfhijdgjmo"
     "dehknacehidfgimabehjcdekmafglmbekmoaimnoafklnchjklaghkmbgjklabcglgilmnbjknocdkno"
     "egkmncfiloadefjafijoahjlnabdmnefjmocefgkbdefladhjoacfkodglnocdijoagiknceijkacdhl"
     "degkodeglmdeimoabcmnaegjoafginbeinoabdgjajkmnhijkmbcehocflmnadhinbehlm"},
    {15, 5, 3, 16, "ajkmncdegjbeijnfhmnobcdfkghikmbgjmocdglnehkloabehlfijlmacdioaefgh"},
    {15, 4, 4, 327,
     "abcdeabcfgadefgafikmaghkmabekmacdkmagijmafhjmacejmabdjmabchiadehiafghibcdfjbcegj"
     "bdehjbfghjcdeijcfgijdfhijeghijbcefkbcdgkcdehkcfghkbdeikbfgikefhikdghikabcjkadejk"
     "afgjkahijkbdeflcdeglbcdhldfghlbceilefgilbfhilcghilagiklafhklaceklabdklafijlaghjl"
     "abejlacdjlbfjklcgjkldhjkleijklcdefmbdegmbcehmefghmbcdimdfgimcfhimbghimabegiacdgi"
     "acefiabdfiaceghabdghabefhacdfhcfjkmbgjkmehjkmdijkmabclmadelmafglmahilmdfjlmegjlm"
     "bhjlmcijlmefklmdgklmchklmbiklmajklmbdfgncefgnbcfhndefhnbcgindeginbdhincehinabfjn"
     "acgjnadhjnaeijnacfknabgknaehknadiknbdjkncejknfhjkngijknadflnaeglnabhlnacilnbcjln"
     "dejlnfgjlnhijlnaefmnadgmnachmnabimnbckmndekmnfgkmnhikmnbdlmncelmnfhlmngilmncdfgo"
     "befgobcghodeghobcfiodefiocdhiobehioacfjoabgjoaehjoadijoabfkoacgkoadhkoaeikocdjko"
     "bejkoghjkofijkoaefloadgloachloabilobcklodeklofgklohikloadfmoaegmoabhmoacimobcjmo"
     "dejmofgjmohijmocdlmobelmoghlmofilmoabcnoadenoafgnoahinodfjnoegjnobhjnocijnoefkno"
     "dgknochknobiknoajknobflnocglnodhlnoeilnocfmnobgmnoehmnodimnoalmnodefgjcefhjcdghj"
     "befijbdgijbchijdefgkbdfhkbeghkcdfikcegikbchikbcfglcefhlbeghlcdfilbdgildehilbcfgm"
     "bdfhmcdghmbefimcegimdehimbcdencdghnbeghncdfinbefinfghincdklnbeklnghklnfiklncdjmn"
     "bejmnghjmnfijmnjklmnbcdeobdfhocefhobdgiocegiofghiobdjlocejlofhjlogijlobdkmocekmo"
     "fhkmogikmojklmoadfjkaefjkadgjkaegjkabhjkachjkabijkacijkabflmacflmabglmacglmadhlm"
     "aehlmadilmaeilmcfjlnefjlnbgjlndgjlnchjlnehjlnbijlndijlnbfkmndfkmncgkmnegkmnbhkmn"
     "dhkmncikmneikmncfklodfklobgkloegklobhkloehklociklodiklobfjmoefjmocgjmodgjmochjmo"
     "dhjmobijmoeijmoabdnoacdnoabenoacenoafhnoaghnoafinoaginoajlnoaklnoajmnoakmno"},
    {15, 4, 3, 30,
     "beflmbfhjnbchklcdehnaghjmaefhocgijlbcjmoadejlcdfgmdhikmacemoefijkhilmoegknodjmno"
     "abdiofghlocfjkoacfinbegindflnoaklmnabdgk"},
    {15, 3, 3, 63,
     "fhjlmbclmnefghibgjklahimnbcfhjcfglocghikabckldgilmbfgkmcgjmoadfhobfijoadfgjabceg"
     "eiklnbginoceijlagijldijkmabflndehijdfmnocehnodegkoacdjkadeinacknocefkmcfijnabiko"
     "aghjobhiloaefknacfimbeimodfiklabejnbdghmeghlnhklmocdfgnfhjknbdhknegjmnefjkodjlno"
     "acdhlcdehmbdeflabdjmbcdioabehkagkmnaelmo"},
    {16, 5, 4, 169,
     "dhikoacfjlcdfopdflnpfhmopgklmobfhjkbdefmbehmpacehlefimncehnphjmnoabenoacinpafhim"
     "begikbejnpfjlmobdikmdgimpdfgjkdfinoaclmpdejknadfgmcdeimcghjmghijnefhkoaghjobcdkn"
     "fiklncfgnocgilocghkpgknopbcdlpbehopcefjlceklpdhinpgilmpbdikpcdegoajkopcdfhnbghil"
     "bfgjnaglmnbcmopefikpabegkegjmocefmpcdgilbejlmdejlpgkmnpahknpcdglncijmnacdekbdfgl"
     "bdfjmdflmnadgopefghlijkmpbdehjadgjnacjknbdijochlnojlmnpcdfhighklpabcegadinobhklm"
     "bdghocfgkmbcgjpabhijcfklpeglmodmnopdhkmpfjnopafimoegjlpachmoafkmnafgikbimnobcejo"
     "hjlnpbcijlabjkmaefjnefhijbfknpdekmoablnpaefloeghknhilopcdhjpadfjoabcdmdefhocdjlo"
     "eilnochikmacghkabklobcefifgijpbcfkoafghpeghiobjlnobcflmehilnadehmdklmoaeikladijl"
     "bghmnbfgopbfilpabfhndefklbcfhoaeiopcekmnbgjkldegnpaejmpcegijcejkmadhklabgimbdeln"
     "ehjklabcipabdfpcijkodhjlmbchknadegibgikn"},
    {16, 5, 3, 20, "jlmopcefmpadejnabflnbdhmpachnobcgijbeikogkmnpdfgioeghilagkmpfhijkcdikl"},
    {16, 4, 4, 443,
     "bdfgpbdgimdghnpcgmnoadenpbdfhlfgilocdefmehijkabcgibeghnbceijgilnogiknpeflmpcefgn"
     "abflmbhlmpabglobfgnocehjpabmnodelmpiklmpcefklegijncehilcgjopfhjmnbginpfjlnpdgmop"
     "abfkpcejkobhijnhilmngijklbfhkpadhkpcfjnocdijpefhknbhjkpacdjoaehmpaeijpabjlnafijm"
     "abdkladgijbcfilailmobhnopbdkopbciklaghopchklpdegjphjklobceknacgkleghioacfjkcjknp"
     "aghklfhjopabjkmefgkoeghjmefgjoghjlncdekpbgklmdlmnpdgjlocdjmnaefkmhiknoeghkpaefjp"
     "adghmdikmoacgjmaefgncijlmbclmnceklmafiopdeikmgjlmpcfkopbefhoafknocdgikbdfinbfijp"
     "bjlopbfhioadejkbcghpabcdfacikmdefjncgjkncemnpabckobdemobekmpbejmobdeipabijohilmo"
     "begjkaegmoefimnbcjklafgildfilmdeghkadgjnacjlpajkmpcgilnefjklailnpaclmpekmnobdejl"
     "afgjlacejmdeiknbklnochijobdglnbdefkbefgibfgjmbcfimjlmnogijmobklnpabdegcdfghacdhn"
     "aglnpdegmncfinpaijknklmopbgkopabfghdehinafhkmbcikpfjklmabdjmcdfnpeinopaefhifglmn"
     "bcfgkceilpbghmocghjnbeflnagjkpbdghjagikobdiloaegkmaegjlahjlpbghildfgjldiknpfghjk"
     "bcdfodehjnfimnocfglpbdjnpdhmnodgjkmehjlmafgkpafmopajmnpbdijkciklodijlpceimodfhln"
     "abdinafhnpbcegohkmnpabcnpbdlmpaghlmghijpbeikoehkopbcdlpadflpdhjmpcijkndhiopdfkmp"
     "achmncfgmodhikldeijmaelopabeimegklncfhikbflopcdelnbimopbgjmnadlnoaehkobcefpfgikm"
     "abeknafhloadjlmaeghnfiklnfghnoejmopdhklmacdknchmopbejnpabfikadfhjhjnopaciopdehim"
     "bcegmdegnoijmnpfijkodegilahikpdfhkodefgmbefjmbchjmgilopeijlodehjoajklocdhjladeio"
     "abefnahjknadimpcdeopabchkabehjdjklnfgjnpaejnoabgmpbdfhmcjkmoabgjpbfgklagimndghlo"
     "dfhijabgknbcdhiabfjoabcelbelmocdknoefikpbehmncdfhoehlnpcfgijcegikefghlbdhknahjmo"
     "bdenodfgknfghmpcdglmbdkmnadkmobeglpadfgobdgkofhklobfmnpbfhjlcdimnbcinocgimpcehno"
     "adfikcghimcghkoefijlabeopaeiklbhkmoefgopcfkmnbikmnefknpfghinacdilbgijoegilmcfhlm"
     "gmnopaghjoghkmnijkopbchloabhlncehkmachijceglodfjkpbeilnachlodijnoadjopbhjnobdjko"
     "afklpfhilpcdgiodgklpdfnopacfgmadgklaknopdfgipbcdehbehipclnopacefocdefibcjopgjkno"
     "dflmobcgjlgklmocdfkldijlnejkmnahinocdhjkcdlmobijlmfhimpadghicfjlobfjknaklmncejln"
     "abcmoabdhobcfhncfjmpacgnodefhphijkmabhimbcdgnahijldeklodhlopaceincgkmpbcdfjdfjmo"
     "chinpadehlaelmnehlnocefhjbcjmpabilpbghikadginadfmnacflncdhmpeflnoegimpacekpefhmo"
     "afijnabcjnbfkmoadeflaceghcghlpcdegjejklpaegipacdgpchklnacfioacdembcdkmcegnpdefio"
     "abdhpacfhpbehkl"},
    {16, 4, 3, 35,
     "agjnodjkmpabijmbcdknabdgpadehibegklacfipafklocdejoeimnoehjnobdfijefikmblmopcgijl"
     "afjkncelnpgikopbcfhodfghldilmndehmpcghkmbhilnabcepefgmnefjnpadhnpdfhmobhjkpacjlm"},
    {16, 3, 3, 74,
     "adilndijkmhjkopdghknaiknobcgjkceflobcehpijlmoacegnacdhmcefinagklmbhinpafgnpeghko"
     "abemobdegmbdfgkaceipbglnobijmpbcdioefgiocgmopcdfjpafijmadeflbdejndhklocfhikbfilp"
     "cdgilcdekngijmndefhibghopehlmnabcjlefkmpcklnpdhlmpfghjmabdkpbhkmohijlmdfmnobckmn"
     "abfhnfhiopfjklndenopbefjochjnoajmnpahlopcfghldgikpaehjkacfkobcflmceijmbeiklbdhjl"
     "adgjoabghiegjlp"},
    {17, 5, 4, 226,
     "ajkmqbcehqfjkmodfglndgkpqfhknqjmopqhilmpciklpdmnopacghnghijqbdgjpcegiqceiopbdhlm"
     "bhjoqefgkpbceglcgkopadglpdgimnijlnqdfmopbdhipbhjnpabcjoeghpqbfghlbdiopacdiqdfhop"
     "djmnqcefindehlqgjlnoacdkmbdikqbginoaiklnaijnoacgkqbcgjqbcikmcdiloagjklacemobcdem"
     "agjknfgimoajlmnabmnoafilpafhjmadgjmefklmdejlpchimnejkopehikpbchkpadekpghjlpeghmp"
     "chjklchilqghlopafgoqdgloqabgkmcefhoacdjpacdfiadghocdghifjknpcdfnqejlpqefhnpchjno"
     "cdmpqbcghmdfhmqabdglhijloacehlcfglnadflqcflmqdfilqdhkmoabjopegkmqcgilmbcjloabdfn"
     "abhioabgipabempelmnocdijmafkmnadenoacnpqcdjkqaefjqikmoqklmnpbdlnqcfgjldgijkbegho"
     "abijlcgjmnabehjgjlpqdefjkadhnqehijncfgmpacefnbilmqefjlobclnpbdknpfginpfhlnoabmoq"
     "ehkmndeinpcdklndklmoijkmpbgmopaegnpafjopinopqcdflpcfjnobgmnqdfikoceknqbfjlmaeglq"
     "adeimbdefgdejoqciknocdegocejmpcfhjqaefhibcfoqcdehkbklpqaekoqbefpqehioqchmoqefijp"
     "beijmfklpqhjklqacloqfghjodhijnbeklocegjnadlopabcfkaceijbefnobdjkofijkqabinqbfhkm"
     "egiklaimpqabeilghlmnbfkloaghikefmnqbejkneghjmaclmoabdhqbfhikbcfijbfimnbfgjqafhip"
     "gknoqcdfgkdfhjpefglmahkopagijobhlnpcijpqbghkndegnpahmpqadhklbcdhn"},
    {17, 5, 3, 25,
     "eikoqdilpqbcklncghnoadfgkbdegmgilpqcdhnobfhiqajmnqabcopcfikqbdegjcefnpaijmnacehl"
     "hjkmpfjlmo"},
    {17, 4, 4, 562,
     "dfhlqefikmceijmfjlpqaefknadkpqdelnoacejoabjopbfklodginqfgijqfklmpdfgjlabclogjkmq"
     "adefiadlmndhjmphinopaimnqikmoqahkmnacfileijoqbgikqdghpqbdjnqcejlqackoqadhjkijmpq"
     "cghoqahikpabdfncfhimachopceflodegikbdemncilmngjlnoacehnaelnqbcdlpciklqbinoqafjlo"
     "djlpqabdhqcejnodhimqdfgmobgloqabeipgijlmbdknocdjmpbjklmcimnpfghjqdefgkadegqeijnp"
     "aijlnaemnpbegnqbegkpbcjmqhlmoqbdegldegnpehinqbdmoqcdgloajkmpabkmoghknpdeilobcemp"
     "acdfofhjlmagnoqbfgilbfjmpbdilqacdkldikmnefghncijnqefijladfhqafijpfijmobchklbdhnp"
     "cdfkobdghiadgilehlnpbcelnacdembcfincegpqehkmoabijqcdfhqbdfgmdgjmngmnpqdjknpfhijn"
     "acghjcgjopefhipbfhkncdijlaejmqbdfghbckopbcdeobjlpqabgjpdefhibghjmbdehpdfgnqdfhmn"
     "fmopqbcdhjcehiladfgjbhopqachijdeilmcehjpcdeghdglmqghjmoblmnodenopcgijkbghmqcdfgi"
     "cefmnbilmpflmnpjmnoqbcdgnfgimndejlnbehlmbghkocehmobchnqafijkdhjlnafghoaglpqbdhlo"
     "dghijbjknpchkmpfhikoahjnpcenoqbfikpjlnpqacmoqabfkqbcflqeilpqbelopacflmbdjmobegmo"
     "abnpqcfkmqafhiqafhmpehkpqhjkopefilnbcipqbcegjghlopcejkocijopdeipqaeklobcfgkadinp"
     "fghkmgikpqcdgkmabhkpgiklmajknohijkmdklmoadghmabchmafgikaehkpcgilpbfmnqchipqfjnop"
     "gjopqdgiopbdiopbglmpacmpqachlqaegjnbdfjkdhilpbfjlnabfimflnoqabcdifgkpqaegilfghip"
     "cfgoqdfgjpcdflnafhlnbdikmcgknqegjklcdfnpdfhkpaghinbefjocgikobehjlbcgmohimopcfgjn"
     "afgnpbcgjlabdjlafgmqceglmaghlpacegoacdjnbcfnohiklncfjklbkmpqdegimhlmnoabiknadijm"
     "aeikqefjnqcefkpbijlobhjkqdehmocdgjqdglnpacdhpacdiqabcgidghnoghioqahjmojkloqefgio"
     "agijodenoqejlmocfhjpegjkqdeklqcdimoaceipbdilnchjlodijkqabceqclmopbmnopeghloadhio"
     "cdopqcdhinacfnqbcdfmadkmqcgnopefjkpghjlpfhjkqfhjoqijklpbhimnalnopahmnqfgjkocfgmp"
     "bhjnodhopqfhnpqabhnocdjkocghmnacglnaegopefgjmagjlqadgknadloqejmopajknqadehldhikq"
     "cdelpefglqefglpagjkpfhiloabglmabeioadenoacfhkadhnqfiknqfkmnoadjoqcdhlmbklnqceklm"
     "bgijobfgopcdemqacgjmbcfijknopqabfoqdefmpgkmopbeimqacefgablnpacknpehijoajlmqbchio"
     "bejpqbckmnelopqahjpqdflopcklnoabdmpfgklnagimphklpqbcjnpcefiqabfgleghiqehjmncdhko"
     "dmnpqcenpqacegkaehimbcilmcgklqcflpqbdhkmcgimqbefgiclmnqhklmqdekopcdmnoabcfpabgkl"
     "ahjklacelmcdeknafjmndjklnafkopaegkmabejmfglmobijkobghlncjkpqacdgpdegjoabeinabegh"
     "bcdkqaiklpghlnqdfioqbcefhbdeijegijpacikmbehlqabeflhkmnpadflpeglmnabcmneghmpabfhj"
     "behikcfiopcgklpfilmqbehnobdfpqbeiklaklmnabcgqdefnoacfjqcfghlcehkqeimnohknoqafino"
     "cdlnqceginbfhiqbejknaejlpbgkmnciloqablmqbdflmbefkmagklodgkoqahklocghikbfhlpfiknp"
     "aghkqeklnpefhopghilmabcjkbceikaehoqagilqefhklghjnqabgjnbhijpcjkmoaefpqdgkmpcjlmn"
     "dfjmqcfjmocdefjbdgpqacjlpabdekadmopdehknbcghpekmnqafklqgilnoaefmodfijnbfgjqbefnp"
     "cfhnoefkoqbekoqbdefqchlnpbijmnadfkmfilpqchjmqdjlopilnpqdjlmpdfimpgjmnpeikmpacino"
     "bdklpcdeinbdgjkadejpdeflmegmoqbcjoqadikogijkndfknqefhmqbdfioabdgoaeijkdfhjochjkn"
     "dejkmcdikpelmpqeiknoagmnoegknodfiklfjkmnabhildehjqahlmpceiopeghjkbgimobfhmocfikn"
     "aiopqbhmpqdghklbdijpailmodijnoiklopbfgnoaefhjhijlqbginp"},
    {17, 4, 3, 46,
     "cdehjbdjmnbfopqadfgodgknqfilmnahnoqbegmocfhkmaejpqeghkndefgiabghlcglmqfhjnqceflq"
     "bcdlnelnopgikoqagknocdhiodkloqcdjkpfhnopacehkghjmoabeinfgjlnadimqefjkmabcfkbehmq"
     "acijofhilpbcgpqgikmpcimnpbijklbdhkpadlmp"},
    {18, 5, 4, 293,
     "dhkopafjnphklmpcfklqacjlogimnqdefikbflnraejopackpqhijmpabklrilmoqdeklpabgjradghn"
     "ghmnrcikmocfhnoagijkfgijqabcfpdfhjqefhmocehkqabnoqabdkpdjkmpcfmnpabglpeimoqchipr"
     "bjkoqbhlorjklprdfklmghkqraglmogikopeikmrefknoaefkpachjrcdlprdjkorcginobdhjrbcdil"
     "cdfjpdfhopadfqrceilqbcdopbckordhkmqafloqaioqregmnoalnorcdfhidfgjkcjknqaejkqaikmn"
     "begijkmnpqcopqracegkahjpqafgmpfhmqrdeilodefpreglmpacefrbdjmnbefmpcdempacdgqbipqr"
     "aemqrafilnbdgloafhjldimnpachioacdfkbhknpbcelnbfghldmoqrghjkoamoprjlmqrcdhnpagjlq"
     "bjnopijlpqacmnoabhiqdhjoqghlopchjmohilnpbeikoijlmobgkmqefilrfjlmpbilmnbcemrbdjno"
     "afghkjlnoqkmnorabimpehoprahknrabderbdgpraglqradjlnbdehiacghicdhirdginrfilopabhmn"
     "eginpaekmofgjorghmoqbdlmqaeilrahikpdlmnracdenabehocijmqfhkorabjkmdekqrbhiordinoq"
     "adijmdgilqbdgjpaflmqadgkoehijlbfikpdfglpdfglrbfijnacgorfgkmrdfgioadipqadhmrbcjlr"
     "cklopcefhlghjmnbgknrgjklncfgkpdhnorcdeoqbghnpbcejkbdhpqaefgqaklnqcgiklcefkqbeghk"
     "bcgoqcdijqabdegdfmnqefglnceijpabcinbjmprdijprgnopqcefimegkpqafhprbfgnqfiklnafjno"
     "cghjrachlmejmoqadehldhjklagnprabcdqcgjlncdgknehlqrcfhnqbfhjqfkopqcdfnrbfikqefhnr"
     "ahnopfjkmrgilmrijnqrciklrbgmopceinqehmnqbcnqrabdeffnpqrbchjpcfhjrfhimneinorbdekn"
     "bcfgmdhlnocfgiraehnpaeghiabfiocejnrhkloqcgikpeglorbelpqbdfmocgmpqaefiqbejlmbchkm"
     "cdgjmeknpracfgjaejmnfhipqcdeghdlnopdefjlegjqrchlnqafimrehjlnbdfkncfijohijknbefor"
     "ejklmcflmodghimbdikrcegopdejnqefhjpbfkloehjprabiklaclmpdegjmckmnr"},
    {18, 5, 3, 29,
     "dglmnacgorbflnobcfinajlnpadfhqijlpqabemqefgipcimqrbghijehinradikoijnpqgkoqracgkq"
     "bdkprfjkmrehklncdejochmopehilrbcfil"},
    {18, 4, 4, 732,
     "efmpreghmrdghjpbfjqrehikmfimnpajmnohilnqdfilraijkndelmnfghildeklobefkrgkmpqcfhkm"
     "ghjnqgknqrdgilpgopqrbkmprilmoqghjlracfhraeflneikqrcegopdegoqcdjnofhiprabgpracijo"
     "bilqrafhiobfikmaghipafkmqbcdiqacegjbcinrhklmochjlmcdjlnbdinrbdhkmafgorafijpijlmn"
     "ghijoacinphmnprcjmnpabmnpadjkobfhjkaegmocdkmnbdjlrbghjmefjoqabijradfgihijpqeikno"
     "deimqehmoqcefhqdegindklprjnoqrhklnrcdfjrfijkqahkmnagijlbcemqcfjkldfopreknprdmnpr"
     "clnophjmopfkoqrbcenpbdegibcikmacemqcfijmbgmorcdejqfjknpaefqragjmpfjmpqabcdjcfino"
     "cdeflabknrcgjoqfhjmnbdfjpdjmnqgjmoqachkndeijkadiprdefgjdfimqbchlpfilmrdjklnginoq"
     "bdlnpdehjmbcfhoefglrdklmqabdgmbdilncjmpqemoqrbfgkqdhmqrajklrbghqrabciocgikqacgpq"
     "glmqrefgiqbdgkradeilchikpfhmopcjkopabilpdeimrdghmoafgjqchiopeghiqbhinpafhmqbchmn"
     "cefkmdenorabginceknqhilopcfhlobcgkmhlopqbegjraelprfilnpabgjkegilrgiklnabimqacnqr"
     "cflmpacehkdijlocefioabdepacilqabdqrbcfhqdlnoqelmopacjprbdhoraegipbeghoeinopcekln"
     "abhopbhjprabckqfgjlmkmopracdhladlmnfklnqagikoahpqrefjlrabjpqcdlopbcjknbfginbgnop"
     "ijkmpbgkoqaflmobcdgpcfgipacfkoefhijadijqbdhlmbfmoqeiklpacdmpbcfjpijmqrabcghadhnr"
     "dlmorabenoaelpqabjlmabceladejrcdhkobcgpqcdpqrailoraejopabfjocfgnocimprcdhjkbfhnp"
     "chlnqcgilnadijmcgjkoefmnockmqraegklaghnobeimobcekofhklmadnpqcimoqhjnopeflmqbfgjo"
     "diklqahikqcdikraekmpaehircdgjmfghimeglnqcdfiqajlmqdehipaegnradinoacgimbcjqrbcefr"
     "ehmnqhjklpegijmdfhikdfhlqaikpqafhjlcfglqcfmorejkmoacdorabcmrefnpqbghmpadgjnacdhq"
     "cdghiaflnobdgnqdehnqacefpabhnqbhimobcmopfiloqcejmrbgijqaclmpdhlnocefjnefgiodhimn"
     "afklpahjkofgijkcehlrdhijlbefjmbehjqeilnobgimncejlpacmopachjpafjnrbknpqbeimpaenoq"
     "adehmglmnoadkmrdfjlqgilmpeflorfgjlndhijradefqbelnrfghkradhopbcoqrjklmoejkmqbdfoq"
     "chjkqceopraiklmdgioreijpradefoacgloanoprbhkmqgilpqaefjkachimdfgmrbfhmrbfklobdfgh"
     "aejlmdhioqbejmpbejklbdhjnceglmdioqrahilnadglqgikprcklmocdgnqdehkrbehiraglmrbdmno"
     "cfopqbcdklbklqrampqrcdinqadgkpejknpaegkqbefhibghikdefipaimnrbcefgdfnopachoqghlor"
     "bloprfghlpfgkmoacgmnaekordfklpaefghdefkqgjmnrchjnrdeghlacfildgklmbefhlcdilmbcnoq"
     "eghpqabefqcfkprcdhnpbehnragiqrajknqcdkoqcghklfjknobfjnqafgopabcdnadfhjfhjorceloq"
     "aehnpbghlnadghrabklnegjlocilpraknopfgklrglnprfgjprdfghnabhjneghjkefgkpahkpraeioq"
     "bdfiodfhmocehilhimpqbcglrklmnpcfgnrblmpqcfkmpbcdgodhjoqejnqrcdekpegjnocgijraceir"
     "cfnpreijorgjklqbcdprdegprbchijcejkrefgmnehlnpcdfhpacdegcdeiobegmqfgmqrfhnoqbdgjl"
     "bgklmbeilmcfmnqbhjloceimnbfijlafikreklmrajknpbgjkpbgnorghinrahlmpchiqrbhiklajoqr"
     "djmoracdikinpqrbjlnobefopbfipqaglnpcghordjkpqdjoprimnorehjlnijkoqadflrceipqdhlpr"
     "bdlpqfgnpqdgjqrbijlpdefhmdgknodgmnpcdfgkcdijpbcikobjnprdikmodglnrabfmncklpqehklq"
     "cfhingijopmnopqdegkmklnorbekmncfikndhkmpfkmnrabeorabhlrbjopqcehmpcgjlpcghprbchkr"
     "adfmpbdijkdgijkbdejlacenoabfglcdhmrcfiorafjmrabfprbcgjnbflmobdjmqbdejofhkpqbcdeh"
     "fijmoblmnqalnqrbcjmoghknpbeloqchmnocehjoadeknbhknoaehjqdgimqafinqabgoqdfgloadgjo"
     "aemnrjkpqrceghnchnpqbgloqkmnoqcdlmqabflqdgmopdfkorcdenrbdekqbcgipdfnqrcfghjcegik"
     "ikmnqfghoqijlnrehinoefhknbcflnbiknrdjlmpflpqrfhiqrdiknpefinrabdlocghmqdejnpjlnpq"
     "bcjlqcdfjoadmoqbfnorbmnqrbjkorclmnrbgiloacfjqaimopbdefnbejmngijnpghkopfikopaghkm"
     "fijkrhjkmrfhlnrabegjcjlorjloqradjlpbjkmqcgmprekopqdefhrefhkofjlophilmrbfgirbhioq"
     "acdfnefhjpbdhpqaefimahmorehjlmcflqrbeglpabcfiacfgmabfhkbioprdeflpdflmnahijmbikpq"
     "acklrabehmbepqrbegknbeinqhikorcgknpbdfkncknorjlmprabdfkdiopqhjlmqbhlqrbciloafgkn"
     "cdglreijlqcijnqdhknqacjlnhkoqrabeikdghkqegkoriklorbehkpegjpqbdkopbfgmpgjkorcijkl"
     "abkmohnoqracgkrbcfkqdfijngjkmnbijnobdflrbceijabckpcegqrajlopaeijnadkqrehopraghjr"
     "aghlqbclmrdehophijkncgimodfjkmbdimpehjqrafhnpdfgpqadhklagmnqgikmrafopqaehlogklop"
     "acjkmegmnpdjknrefiklghlmnabdhidelqrbijmrbfklpdempqcdemoakloqfhjqrbcdfmbdemr"},
    {18, 4, 3, 55,
     "aeflofiknobjmnodinprfijklacgjldglpqbemnrejkmpbchiqhlnopbdfkmailmradehmadenpahmpq"
     "efgklclmprcefincgknrbeikocdejrahkorcimoqbgnoqhijnrbeilqfghmnbdhlrfhiopbgikmbeghj"
     "bcjkpenoqrdgjopceghpackpqcdklmjkoqrcfhjmadgilabcknabfprbcdfoadijqfjlnqgmoqrdhknq"
     "efgqr"},
    {18, 3, 3, 106,
     "efglqbcdelbmnoqacehraghilailqrckmnrafhnqfghkpadhlocjlnqdginofgjnrcegjkbfhlrajkln"
     "hinprafklmbeghicefnpadmqrbefknabcjlbilmodeikqdjkoqelnorhikmnagjpqcfhjmfgjlobekpr"
     "efhioceimqaegkoeijnqdfklpacmnoahjkrdhkmqdgknqcgimpbchopfjmpqaegmnghmoraijmodegpr"
     "ehjlpbcfgoijkopcfilnclmprgiklradinpbdkorafoprdfmnoehklmglopqdfghidglmqefimrkmnop"
     "demopbcgqrcdhjpacdgrbhjnocijordjlmnacfikbhklqdijlraeilpcdejobgjkmbdjpqchioqjnpqr"
     "bglnpdehnradefjehpqrbcdimabinrbcdknabeoqbdghjabdfkcdfqrfkoqrghijqchkloabfgmackpq"
     "abhmpbfipqbejmrcghlnbfijk"},
    {19, 5, 4, 380,
     "aehlpfhilsdjpqrdfinofmnpqacejraghlqfgioscikmnchklocefhjabghicekprghlnoeijmsbdijr"
     "bceqrfghpqagjlsbcfgkalnoqbdfoscegmqagmqscdjkmadnorbjknpadiksinoqrdjknphjmnqacgis"
     "hikmodgnpsbchnocilmqjloprdlnopefqrsadejkcghirdhkqrehkmpachmoadelqhlpqrefmnoijlns"
     "adhjpabimrbjkmqgikmpbcehsaglmpdgjnqchjlnabjoqdiknsfgjkradelsdfghmbcgoqaclpscegks"
     "bckqshikprbdefhcilnpadflsbempqacjoplmoqsabdmscfioqbfilpbghkrcdmoqadfpraghjrabdfg"
     "bijosbfjkoehnprdjlmqcgilobdeglklopsghoqsbejlqfglrsbcjnrbcdhmbcdnobegnojmnopablor"
     "dehmocehjpbfhlraefijijlpqfhknrgilnrdfhikbimopbfiorghknqbclmpbghlndeijpaeknrbehjo"
     "hjkopehklrabgjpcijkldgjmsdkoprabhjqcdempeiklqaikpqbfmprbdknrcfgpsfjkpsabcfsdeilr"
     "fijqsgjklqbhloqaijmobclmsdgklobcikoilmnsaklnpdfhmqeghindejnscdijqehjprfhijmhijkn"
     "bcdkpcmopsbdgqsagijnefghscdhpqgklmqefkordfhjldilopcdflqacfkmcgjnsdhjordfiqraejnq"
     "gjkoqagkmrcdfnrehiordfmopahipskmqrsbhinsgijkrafknqbfinqcdeknchnosbcejmdhklsegjoq"
     "bfikqadoqrchkqsdefgkacknoadhkoabhkpaeklpbkmnoabgnsfjlmoahmnpabefnbdjpsafilrahjks"
     "jklmrhoprsghopqabcjrfnorshjqrscfhmrbdemrakopsbcfgmbgqrsadgioackqrcfijpcilrsafhkq"
     "mnpqrhimqrcelmnafgpqblnqrdfgimcnqrsfgikselmoradhrsfjmqrghjmsafjmnabeoqdjpqsceflo"
     "acipracehibhjlmcdglrejlosaefgrefimpadeimehlnqbgkpsdenqsceijoghijlbdjmndlnrshijoq"
     "afghodimprabcepdefjqceopqacghlcfkpqbdkoqaiqrsdeimqbelpreipqsabdnpdhlmnbejrsbfhms"
     "bdghpabfmqacjlqklnoqacdjldgkpqadlmrefklmbehmscfjmsbcfgjacmnqbeiksaehnrbehkobgimq"
     "cfklnejknqakmpqabegkbfklrbefhqaempqbchipbeginbgnprgilqsfmnrscghjkegilqghmnrafjlr"
     "aefmsaegopacdfofgknsdefpsbflnscdhiscgnorcdorsbefopbnpqsbgmorfhjnpegjmndegqregmrs"
     "eijnrafhnscgikpfloprfjnoqhlmpsbeiklfgklpbdklmdeiosbcpqraceqsabilndgjopbcdiqcgnpq"
     "aeinoahjosbdijkajprsacdgnabklsbgjlocikmraehlmeknpsdfkrsgkmnocefinaglnrgiprscgjmp"
     "efglnfkoqsdhinqaiklobflpqamorsfgoqrfinopeikmocjoqrbdhilcfhnpdkmnscdeghegjlpjkors"},
    {19, 5, 3, 35,
     "ghiprdejnoghmqrbopqsaenpqdjnorfhiqrcehkradhlsdfkmqdfikpcjlpqbilmnbehkrdgikqacimo"
     "bcderaklrsabfgjfhmprefglobcdhkcfgnshjknoeijmsdgkmp"},
    {19, 4, 4, 930,
     "fghosacioqefkopfijlsdfjloaenrsdelpqdiklqclmnqhlmqsgklmpehmnqbcgqracdjsabdlrdhjks"
     "djlmsejkmsafgoqagiosadenqegjmoabcesbghikefjmpcnpqrhklpqfilpradhimbeklogijrsdfjkp"
     "aehirbcefmbcdlrilmpsaimqschijmjkorsabghsahjkobegjmdjlmqajnoracekmdhlpsehklshmprs"
     "agiprbehjkhjnopjloqracjmnadknpfghlpbcfghaehjrjnqrsadfprbdgnoabcmrbmoprdnpqsbeilp"
     "chjrscdfhpchkpqacefpchipsadmpsbhjmrakmnsbfinsadhqsejkosaflnsdegilfjmorfilmqegors"
     "adklsacirsegkpseinqreikmnefhpracgnqbdjpsbcdiqbgiklbghnshikqsdknrsaejkncdfgqagimq"
     "aefjoafhilbcknrabflrclopschiopbgknqbchirbhnpraijksbgimoagmorhiklmcfkmoafijmkoqrs"
     "acdfocikmqacfhmabdosbijlqbnpqrjlnpsaeopsdegnqadeprabgnpcfgkqbfhqrdefkqbjknrcfnqs"
     "cdfksbhkopbclnoehqrsacpqsehjmndijlpcegosabcdkbdflnghnpqlpqrsacdmqcefgscfklogikor"
     "bgjlphipqrbikoqbkpqrahjpsbcejrefjksbcjlmdgjpqdfgilaknqsfknorefhjofhijoadjnqaghop"
     "beioqcjmnsdghnpabfgiefklmacmnpdfjqsmnpqshjklrdgimociknracjnrbeghqbfgmnaeflncjlqs"
     "cfgioafmrslmorscfgjmbfjmpadilsbghjqghkmqchjkpdmnoqdlorsdgkqsghilocfhirehkmpdfhkn"
     "aghlmcdeqsbdikngiopsfglmrcklprejkprackorbdmnsdeoqsbeilnachmoabchjcdeirdefgrbfhkp"
     "bcdenacdejcglmohjmpqcjlnpegjlrbglmqahmqrfgqrsklnqrcjkmrcghjodlmopdelnsacgksdhlor"
     "bhjoscdfnradglobcilpfkloqbemnradkmrdfhmqajnpragjmpchlmphknoqaeilqcfgjlbcforakprs"
     "bcfknacelobdnopbcgkofiknsfgmoqdehindejqraegmnabegoabmprdijnsgikmsadfikaclrsabgjr"
     "dfglpbckqsaimopflmnoaeikscilpqcdlmrcdhnsbcgjnbefhnijkqrcgklqeilmobegircjoqsgjkqr"
     "abiksiklopbckmpelnprbijkmbhkrsadijrabilpbinorghiknfikpqbijorbcfiphjknsafgklaehnp"
     "gjnqsbekmodflmsefiklailnrbiknpfmpqrdehpsgklrsaehlseflrsdfnosgijlmcemordghmsafgno"
     "aghikbgopqbiopsfhkloeghnoijmosafjnpcgnoqagknrdklmoabjnscdiksbdfmrafiqrhjoqrcdknq"
     "bcgmsceglpcekoqbcimnfgijpfjknogjmnrbimqrcdhkmabhkrgjoprijpqrbchklbfnrsehknrcenpq"
     "ikprseglqscehjsdghlqadefsdfiopafhorcdekpcefjregloqfhijkfglnqaekqreflosbdlqsdegop"
     "abijnjlnosaefhnahinsfmopscfgnpgioqracjkqefjnrdgmqrcdloqejklqghlqradhjleghjpehims"
     "demnrghmnpceijnainpshimoqcdkoseknpsbdefpklmnomnoqradlmobefoqcfhlsalmpqabklqbfjkl"
     "bfgkqcghprabhlocejnsbkmpsaeklpcijlrabjoqabcfqadeordehiqfghjrbilrsabjlncfkpshmnos"
     "cdopqaglqrbcnpsbdfiqcdjnoefnpqadgnscdgordhikrakmoqaglpsciqrsgjklochknpbefqsegmpr"
     "bchmqbdjkqbgmrsefgknhiloqgnoqrbcehpceikpbcorsbklnsdehlmacgjochinqbdikoegjlnfhjms"
     "efhisabehmcehjqbglnrcdjmpeghkldefhjbjopsclnrsbcjprefmnscdgkrghimralnopdjkmnbehil"
     "dfoqrcfilnadgrsbdgkrcfijkbdhkqbceikbfikrfiorsefimrehlopcghikafjkrabdfnbhmosegpqr"
     "abdjmdejlofklqsbghorbgiqsaghjncdgjrabefrghkmoabhiqafinocefnoacghmdkpqrdgikpdilno"
     "dijmracdlnbhlnqabknoelmnpbcjkoaegkoadejmabefkabjkpcfhoqacfknfglorbdfkmbhlpsbchoq"
     "djlnrbejpqadegladflqafkmpcehlrgilpqfjprsacfgrabdelbceioghjkmgijnofijnqbhkmnfjlmn"
     "dhmprabgkmgnprscdfimfkmnqdfgkocdgmncfkrsfgilsghkpsdeimpbhinoijmnpcdhilfgmopabdgq"
     "efoqremopqcdefladjopblmoqbeknqaflopbcdfjcmnopnoprsahorsacdlpadipqbfkmqejnoqabcdi"
     "ehkpqafnqracfisbdfgscfhjnefgiobdhimeijorilmnrbloprbcdhsachlqajlrseiklrbcdpqefgjq"
     "dhjprhilrseijmqcfjpqdejnpchkosehmorbfhlmfghksabfpsdfipsbfnopbcdmodefincejopbdhjn"
     "cfmqseflpsfhkmrdfmnpacepraiknqdjkorbfilohopqsefghmadfghbdfhohikmpahmnrbdilmadimn"
     "jkmopcejlmdeknobhjlraefmqabejndghkrjlopqcilorbdehrbdjrsaikopdgjlmceklncjknsabfhj"
     "chlmrfhjlpacnoscefiqfioqsaopqrdginrahnpqabiordimnqbgjksagkpqiklosdgjosblmnpalnoq"
     "benopbehosbdgmpcdprsghjlsabmnqcflqrbelqrbjnpqdfklrfgijkbdjloafhipefkqrahklnbdipr"
     "fhmopeioprcegnrbdfnqbdgpscjmoqdemoscekrsdimorfghiqdhlmndmqrsagjlqacijpehnqsabdhp"
     "finprklmqrdkopscghqsbcgipbekorabqrsbfkoshjlmoegkmrbginqbnoqschkqrachkpdefmoehijl"
     "ahjmpfjopqaeghracdgpadgjkacilmacdgibejlsekmqsdfijrdijoqdilqrcjoqrfgimpbegnsjlmpr"
     "ghnrscdinpcgkopaikmrciknoeglmqcgijqbcijshijqskmorseginpcdehocgmpqbimpqeghisacfjl"
     "abeimfjkmqfhimnabcopachmsbegkpfgpqsdeijkfgkmsbhijpdikmsgjkoqgjmnqijklncehmnejmrs"
     "adeiocgilrhjknqhlnosbfjnsbflpqabcgldhjmoacikladfgmbcflscefhkaegmsdegjshkoprhijnr"
     "abdnrcflmpcfoprbelmsajmqraefgpdlnpqbdeiscdjklbdemqbjmqsabchncdijocfjoscgjpsadkoq"
     "bfgprbdeksaijlobdejofhjlqabempaghqseinosdegkmcimosahijqcdhjqcegjkcghlnablmsajklm"
     "gjmpseghipeijpsglnopcfmnrefhlqinopqcginscgmrscemqrbglosglmnsbjmnoaehoqdgiqsdhkop"
     "cdemsafjpqehikoaejqsahlprbcdegbdghlafhkqfhnoqdhnqrdhiosgjknpgknosilnqsadfjmefjlr"
     "cklmsaejlpbefijafkosbdgijdfhklcegimeipqsdnoprbeprsknopqajmoscdeghimnrscgkmnbfhis"
     "abepqfhnpsabfmobklmrfgkpregikqdghoqfikmodgklnbcjnqhjlnqdfhpqgmoqselnorbghmphilnp"
     "cimprafgjsjkpqsadehkbcelqgimnoaflmnaefipdkmpqkmnprdfgjndfhipagilnacdhraloqsadhno"
     "jklpsaemnoaelmrbfjqrcempsbefglcdglsdeirsacegqijkopchnorfginrbfgjofghnsdfhrsbdklp"
     "bhpqsafhqsacehidglprfklnpaceinbfimsceilsacdqrdghijchjlofhlnrahkmsaegijbdoqrahior"
     "aklordeklrehlnq"},
    {19, 4, 3, 67,
     "aejpsblqrsfghqrchjrsadfprahnoschilpaklpqbfknocfloqafilraeiknhiknqioqrsciklsefghs"
     "ekloreghpqefipqgjopsahlmqflnpsbfgjldhkloadjopcjkprbgikpbcekmdgijqbginoacgimefhjn"
     "bjoqrbehirbdimsabcfqcghkncenqrcmnprjkmqsabgorbdelsbhmopbcdqsfijmoafkmrdfhksagkns"
     "gmoqselmnpcdijndglnrabjlndekmregjlmacdeoabdhjdmnpqcdfgm"},
    {19, 3, 3, 127,
     "bejlrehijmdhnorgijlodglprbcdhphmpqsabnrsailmrjkmrsdeflqabghibdfqrcdehocdfmrchiqr"
     "ceghlbehksahklpaegjkdfjklbhjoqdghkqbgjqsadelnacjlqbeiknabfglahkmncfkmpfimqsadhjr"
     "ejnoqagmpsdeikrafikrhijlsaceprabdemehnprgjkopclopsafjnsdknopefilpdfhinabjpremopr"
     "afjmofhlmobhlnqainpqeklmqahlnodiloqabcmqdjmoqcfgoqbfmnoikprshikopcemnsbegkpaefhq"
     "dejpsaflmsjlmnpbcgnpcjorscimnoegipqbijkqabckoadfopbdjmncgknrcdhlmcdnqscfijpkloqr"
     "cflnrbdklmbdegoghnoscdgjmadkqscgklsefgmngijnrefgrsefkosacdgnbcilsaeioscdkpqiklns"
     "cegikbdmosglmnqbceqrbcefjfghjpeloqsbfhkragoqrfgknqmnqrsbdimpbfnpsacfhsfjpqrdhlrs"
     "gikmoblopqdfgisacdijbfiorchjknbghmr"},
    {20, 5, 4, 481,
     "dfklnbijnpacfgjjlopqbdlmqdlqrtalmstabfqrbjkqsdilqsfghqtabimqbceothloptbdhktabhkl"
     "dmoqtemortcehjkdfgkradepqeflpqdghkqgklnrjkmrsbdjlmacfosadfptbfhnrejknsadloqciqrs"
     "aijotehmntagiltabdqtbfjmrejlosahorsbdfhsijkltafgmsafpqsegnptahkoqehkpqabdfsdhkmp"
     "bgjntdgiptagkqtgimnqgiknsbcefhbcflqchmqteijmthklntdinrtbdiltckopsdkoprbefjobhikp"
     "beirtbdmrtbfknqcejstgjlrsafkmtdjmnsacmnrikmqsabnosfijnshioqtaemoqbflmoabdehcklmo"
     "aglnsdgnpremnqsbejpqgkloqacjkrbfgpsfnrstegjmodejkmdehmtaegjlahopsaehkteilmncfjop"
     "bfgiqbilosdhopqadginabchmefglmbjkrtcfhksbegnqbeilregkmtchjnrfghlsdhjlnaclmqfjqst"
     "bfhosabglsdgjklalprtcjoqrhjkqrcfijmbgortcdeilehnoqabghjcdmpscdfstblmqtfgmotehjlq"
     "efipscdjqsbcdnoafgoqfhmqrcdijoehjorgjlopgkostghmnrcfgisajlpradhkradgorbcdjpacdkn"
     "cekoseiopqablnpbdirsbjostafhitdeinocijpqdhmorgmnpqdfgkqbhpqscegiqknpqtcilmtcdnrs"
     "cfinpdfhimbeghpbcikodikmtehlrtbekpsdeikpabiorcgklsdijkscdemrcfgmobcmstaeflnacgqr"
     "ajknpaejnocefjnlnqrscfnoqfgjkohiklqabemriklnqdekoqchprtefiqtghilpaioqsfghjpdefgm"
     "cglntairstabkstaghlqaikmsdgrstaefgrclnpsahimndfgjtaflmqacinphjklmahnotacdjtjmprt"
     "hkrstkmpqrefgqsfgiknaehiqcdhlpbghmtbhlqracenrfhlprbikmtgjkoqijnoqadjmqbegltbilpt"
     "abmnpfhilrhjnptaceqrbdgiofjmnphlnoqejlmraeklqagiprdfilodegjrcefktaijlpjmprsijkop"
     "loqstcdfpregijkbgimsbhlmpafikqadlmnacpqtchlmocdgntbfoqtcgjmpdghloimnopcgpqscfhns"
     "ajlmsbnopradejtbefmsefklqhmpstaeghkacgkpeghinacdfldhjrtaehjsfkmnobjkmnaknrsbcgil"
     "cklmrabdpsfjklpcginociknrdmqrscdghjfglptdnqstabgkmbcmopghjosaelstjknotefkprbeklo"
     "jkprtdfgnofhkmpanpqrbehijbcgrtaghnpeklorcdgmngijmrabcfgbdhknghkstfimpqghnopdnpst"
     "dfhnqbfinodfhkoefhotghiorcdegobcjltabjkocegmshknosblmnochistbdegsbgpqrdejptdklps"
     "deknracfhibcemnehikldfjosehlmsbceirbcmrsegiosdlostdhijpeimptgmoqsaehmpeklopadghs"
     "abjnradilrfnopsafjrsacelobejntenprsbcgoqajnqtdehrshjlpscjmotegkqreinstfgnorabhjo"
     "fhjltagkmoachqsbfgkpdeflmbejmqcdiqrabeikaegnodjnpqachilbdopsfhjmqdglmpbdeimcmnst"
     "bdfgnbcintcekmndefnrbghrsjlnorabcisbhkprcdelqafklogikqraceimbeqstcdkltcflrsahijp"
     "bcgknagjmtflmntafmorimorshijmocgikmbdijqbhlnsbckpqagjpsbdoqrglmprgjlnqcghorabjqt"
     "fiklseoprsceglpcilprhinqsabopteijqrckoptdelnpcdhiobkprsbcejsbfijlckmnqbfinrcfmpq"
     "fjlqrbhkmofijrtadeksadmopenoqtcjkqtklmpsgijqteikmrcehnpfhjkndkmoscfortabfptefiop"
     "bchnqbcdfkadefjmnqrtaceprcjlnsopqrtahlrtfkoqreghqtfipstilnotbflrtilmoqhimprhjmrs"
     "aikotacgntbcdlrbdefp"},
    {20, 5, 3, 42,
     "beikobfkltbglnriklmsaijmpcfhkoabglpacekqadkstabeprhjmntfiqrtadghtcejlrbfgjsdejlp"
     "gkmpqenoqshknopcdfmpcghipdefmocjkrsbcdinafiosbhmqrdghlsamnrsefhqsbcpstegintaloqt"
     "bdijqdegkrflnpqcgjmodoprtafjnrahijl"},
    {20, 4, 4, 1173,
     "egjlnbeknqdekmrbcenocdnpqbfnstadeqrdhrstdhlnracjklbhkptekmnrchkstklmrtcinptdhkpr"
     "bfjlreikpqbcgilfjmosacjmrgimorgoprsainorbhjmnhilpqcipqrbejmpafijradhjtadnoqhlnoq"
     "bdlntabfgrdmopqefimpaghjnbgjnsahinsaeikoaqrstaefgnfjklncgknqbhjmtfgklphjkopcqrst"
     "aehptabilrfjnoqagjkrjloptabcfkafnrtfhoqtdghlqbilotbdhjqaceipbgkpschklrbcefqelnpq"
     "jlpqrhjnqrabghpehmnpdefjsajnqtfoqstacgnsdoprtborstbfilnelmqsadhpqbegmndgjlmacpst"
     "bdmpsbcglsacgotegimtbdnqrfknoseijnpdflnpagmqsfhjmodefmtbcmqsdhlmncdmstbklmpahklo"
     "dekmobdgktcfijpbefghbdijkbcfglbdnotgklorclnstagnptbfprtdhiksimnqsfgmnoaceqsgikst"
     "acegjcfjlthiklmbflqtefjmqfgkmrabcpqafjnoadensadghsefilocegiqafjkmcenpscklothknqs"
     "ehmotcfimqadhnpabdficejordkqrsbhlrsfhjnsbgintghiqtbhprsbcepraehimblmoqegilqafhlm"
     "agijtbfnopfhikpcflmofgjmoehiktijnotdfmorefkoqfijopadklodeklpceoptafgsteioptagkno"
     "bcjkqbfjqsehjptgklqsacfjsgklmnehlmrabjosafhknaeinpackqscfpqteflrtdfgmsdinrtgiopq"
     "ahlrtagnqrbgjknfhlntmpqrtacdprafnpsefhlqdehjnbglopdehoqehinqahilpadentafkqtdfqrt"
     "djlnqdilnsagikpcdjkrdeiknabegtbejmoiklnqbefkldegpregjstcghijfhqrtdhijpdknstcehil"
     "amnrsehorsbghjlaimopbeijsaclmpbcdmqehnstcfklqefgptadijsabfmscdejpikortchknpcfghr"
     "hilstbjkotaglqtfimnrfgknrcfijobiqrtghkprabekoacgpreflmnaehjrhiknrdimqschjptcfirt"
     "bdimncdgklcempqfjmntcelmtbgjorbdilrcegoradjnrdgmqrbfikragilnadfgkcflnqbijlpacimo"
     "acdfhaeijoacehobdfhpjmpqsklnrsfijnpfgikoabdhiefhjlaijlmabfnqbejntdfgjrenoqtcdfjq"
     "bejlqcgmnrdfhqsajkmsajkmqaboqrejqrtcijrsabcrsdegmqbcdjnacektbhlpqdegisachirjmnop"
     "cdioqaeghifhjprabfloefijmegijrbdfptdefpqbhjopdgoqsdiklrgjklqalmnqghimobchltcioqt"
     "cgkrsacdmnbghnofjpstceijtbhijoijkrthjlmsfgilmalmosbikptejlmtgnqstbdkpqabijnadikq"
     "eilrtbinrscglqtabhntagirsfmnqrhiprtfmoptablnsbnpqsachkmbdeorcfgopceflpadlmtacjrt"
     "afgkldinopjlrstafgmphimntaehlndgijncgipshikoqdgmntaflnrcehqtdeijqbekmpaelotbepqt"
     "akpqrchmprgkmnqackopijmnqbforsbdehmcgimtaiklsbefincejnqcdgjsglmpqbdfprafghoabknp"
     "aehkpfghksdfgitacghtehkmqbfjkogilmtaglmrcjlqsbeimrbjmnqgiostcdforejkqsijkpsbehit"
     "eghjobmnptemnqtabipsimrstdjopsbhmorfgjltcklmsceklnbgkmobjkpqaemrsdmnprafimschijm"
     "dgkrtbdhltbcgnrcfgqsbdknrdfgpqabglmcdgirefnptbkopqdfistdlpqtgjprtclmnqadjkpcgrst"
     "ghilsadeildijorbiknobcdfsghilncdfhjacjnpfklmscdlrtbcnqtbkqstbilqsbghstefjkpfhlqs"
     "cfhmreinoshjostabhotdfiqrcdjlmgjnosafmqsghnrscdknodhjrsahjmpdjklsdfghndjnqsaefls"
     "chjlncikqtceimsbghmpafkptbcdjobcfnracefrabdopcfgjnabimtbdefkbeopsajmotbfgnpbefmr"
     "ikmrsabenrghlptahmnodkoqrdhjknadefsdikmpijlqtbeiksbfhilcginobcgptabgqsabelpgjkpt"
     "eghjqdegqtampstegjlpfjortclopscjkmoafmrtehijshkortejknocfkosghmnqegmnschiqsbegkr"
     "cefstfhnpqabchjdgjotahimqchiopahkqtcdilsfhkqrhklpsbcdetachnqcfjqrbjlnocgjoqajlnt"
     "ehlprbdgrshjmorcfiklcdhpsfghjtadlptabdkmdhiptgjnrtaefhqabdejkmnotgkmopdjkmnalnqs"
     "cdeopjklmoafgjqdfkopcdnqsbdenpeklstabcdgdegioaegrtbcfhibjlmsfginqjmoqrbdhnsbefot"
     "bcejldglstchjpqefipsbcdklefgoscjostdfjmpbcmopflmstcflrsdghopabqstbdlmoehknofioqr"
     "belnsdinpqefhophopqrfgortbefrsfikqsfhinobemqrbklqrabkltfjlnoadlsthlmqtdejotefghi"
     "enpqrbehnqfhpstbcoqrgikltaciosbfgkqbhjksdfhimgijlodejmsfhmnpabfhjacdemcikpragjls"
     "agkmtadhmrcikosfjlmqbceioaeistcfhlqaeklmcnopqajknsgpqstbglrtckmptafilqdehrtbelrt"
     "afjlpfgnqtbijkmabcemijoqseghltdfjktcegkpaejpsekmosnprstglnotfgloqbekntdgknpdeilm"
     "gimnpakmorekqrtbcgjtbjnpradgimagiqsfhkmoacfhpikmqtcdfgpbcgkmfjpqtlmortjlnpsdfhot"
     "dghikbdeitahopsabmnoefhktajkstlpqrsdehmnfnoprbehlodnopsbgiklgmprsbeilmhjqsteknps"
     "afpqrgoqrtdhjnoahnpradjmoaeoqsdjpqrcjkntabejkhimprcdelqcdglobhimsdelnohmnorbckns"
     "ahjqshkmnscdeksacdflchjrsblnorabclobhinpbckorafoprdfnrsdklmqabkmqfkrstaiprtacilt"
     "bfijtdgmptejopqacfgidekoschnoselostdloprbdfjnaceglaijpqabgjmegjmrghnoqfhiosbhjrt"
     "acdikacmnthinpsabmprcghkoaghorabghkaeknqbcegsdfmnseklqtabjkldjkqtbdjstgiprtcdefi"
     "cdhlpghkntbefksflmprbdmqtghkpqdgjkoaopqtbemstcdgqragmoqaknrtaejlqghjpsacgkqabdgn"
     "bfhktbcghqcdimrabdlqadglrblpstfgilrbfhmqeijprdijmrcdhorekprsadgptflopqdiprsbcikm"
     "dfijlckmnpbioprkmoqsbmnrtabcinacfoqgiknsadempbdgjpdmnoqehjkreginraegpqcgijkbinoq"
     "ijnstabehsacortckmqrjkmprdgnorbhkmrbdlpsbgimqijmptcehksacknrdhiloalprsjmqstainqt"
     "jlmnrfhirsdflqrcekoqbfjmpefkordhkmtcghnpcfgktcfknpabcftiklopgilmsbchmncilorhlmop"
     "cdhinilmnoabdrtagjopdegnqachlscglpqilorsadhjlbcfhoadfinclprtbcehpdmnstfgjksbdfgo"
     "bkmstdhmosbhoqscjoprbcdipafkosbhklnaikmndefnofjmrseqrstcdglnchiotgjmqtbcjpsaglos"
     "fmoqtefgkneilnteloqrcfkprahjoqhkmpsghlotbehjrcdhkqbcmotaejmncdijtacgmqcdenrefjnr"
     "adfltbefgjadorsfgprsgjnpqaeklrcefhnabhlmeglmocdostajprscnprsbfhnrhjklqbcgosbclmr"
     "bcistdhjmqaefmobdgiqilnprknpqtefiprehiorabgioegikmeghnrdjloqbgijqenortcemrtanost"
     "bfqrsafhrseilpsejlosghjkmaemqtefhmsfklotbdegldejlrbgpqrdgilpknoprcdfkmcegntabeiq"
     "bdjmreghipgikqrfijlscgjmpbklosadfjoadgjqimopscdersailoqdhiqrcghlmcfnotfilptchikn"
     "hjkltghmrthlnoscmorscdgmofglnsbfipqafhitbgoptacfmnbghiraclqrlmnpsdfknqbfimoehpqs"
     "gijmsaimqrcejksjknqrbegipbdfoqjkorsadfkradklnbimpqahmstlnqrtilmqrbghqtajlordepst"
     "bflpsdjnpthmpqtceimnfghlpcdfntbckrtcgjlrghlqrdfhklegkotbfgisabikrbdghmbfgmtijnqr"
     "bmnosabefpcjmnscjmqtdfkpsadegocehqrcefjocemnoabhqradehkgjqrscghmsdhnqtagjmndefgl"
     "ijknpadkotahijkcijlnadfmqabjqrglnprefiqtbglnqbfkmncehjmcloqsfopqsefgqrdloqtbdios"
     "cdeghijkmohijntcefgmabdksaefjtekprtchnrtcinqrfghmqdekltbcehkchjlocilmpbdflmblmnt"
     "hmqrsbjkrsdefhrgmosthjlnpklnoqdimotaeghmbclnpfikmtcfhjkegmpsfgijpeiqrscjklpemopr"
     "degkqdlqstcelnrcdkptbdeqsbjoqtacdjodghjrhijlrabjptacenodgkmsfhijqbklpripqstaklpq"
     "dfloshnoptbcilqceloseimoqbdjltamnpqdgnpsdlmrsdegjkadfipcfinsafioteghklnoqrsbcfjm"
     "dehipajkoqcfmpsbcfkpegnopfhlorakmpsadeiradhioefnqscdghtbhikqdilqtacdqtdehlsejnrs"
     "ahkrselmptkopstbcijrcjnorcdhmpfikntaglpsaeoprejkmtalnopadiktckpqsfkmpqdfikoceikr"
     "chmoqbgmrsaefikdjmrtaegksaghlqcefkmadpqsbegoqfjklreghqsgkoqtaclnobdhkodjlmpeglrs"
     "klnptbcdhracijqeijklfijkqacdmscfhmtghkosbcfhseklop"},
    {20, 4, 3, 79,
     "cdimocfjpqbciklclnqrcgiopafhpsfgjmodfgnrgjoqtcgjnsabintdhlopaflosabmpqchknofoqst"
     "acdglcenrsbeklqbcipsbfijnbjoqrbkmosaenopdnoptbcefgdehntackmnegimqbcjltdfmstceflt"
     "jmortachrtefkmrfijptbdmnraghlqijknpdpqrsafgrsadijsbfklpcejprahjkrbehrtaegkodklrt"
     "bdghsikpqtgkmprfhnpqadejpghiktjlmnqabdoqcdfkqdhjkliknqsglmptehjpsefksthlmnsgilrs"
     "afilraceoqfhiorabehmchimqdeilobgjln"},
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

std::span<const ReadyCoverEntry> readyCoverEntries()
{
    return kEntries;
}
