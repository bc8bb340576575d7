/*
 * Holds the Italian help texts as lists of paragraphs, one HelpTopic per subject, built fresh on
 * every call. The price-list and order-taking paragraphs come from two helpers, so the overview
 * topic and each app's own topic share one wording. The order paragraphs take a flag that adds or
 * drops a clause about typing the table by hand. allHelpTopics gathers the eight topics in a fixed
 * order. helpTopicText flattens any one topic into a single text, with a blank line between
 * paragraphs.
 */
#include "core/HelpTopics.h"

namespace brisella {

namespace {

// The paragraphs about the price-list app, as the overview and the app's own topic say them.
QStringList priceListParagraphs()
{
    // Five paragraphs, in reading order: what the price-list app holds and its twelve courses;
    // adding dishes to a course and saving; deleting, printing and where allergens are set;
    // building the list of tables; and deleting tables and preparing the quick kitchen notes. Each
    // literal split over several source lines is still one paragraph, because adjacent string
    // literals are joined at compile time.
    return {
        QStringLiteral(
            "L'app Menu Portate è l'ambiente in cui va registrato il listino prezzi delle pietanze e delle bevande "
            "suddividendole in base all'ordine del pasto. Le portate sono dodici: aperitivi, antipasti (formaggi "
            "compresi), primi piatti, secondi piatti di carne, secondi piatti di pesce, contorni, pizze e piatti unici, "
            "dessert (torte e gelati), bevande (birre, bibite e acqua minerale), carta dei vini, liquori (compresi gli "
            "ammazzacaffè come amaro, limoncello, sambuca, grappa, cognac, brandy e whisky) e caffetteria (caffè, "
            "cappuccino, caffè d'orzo, tè, ginseng e cioccolata)."),
        QStringLiteral(
            "Per creare o aggiornare il listino di una portata, fare clic sull'icona della portata, digitare nella "
            "finestra che si apre il nome della pietanza o della bevanda e il suo prezzo unitario in euro, quindi "
            "premere il pulsante Aggiungi all'elenco e proseguire con la pietanza successiva. Quando sono state "
            "inserite tutte, salvare il listino con il pulsante Salva e chiudi."),
        QStringLiteral(
            "Per eliminare una pietanza dall'elenco, selezionarla e premere il pulsante Elimina voce selezionata. Il "
            "listino di ogni portata può essere stampato con il pulsante Stampa listino. Nella stessa finestra si "
            "indicano gli allergeni di ogni pietanza, che il menu per i clienti e il registro degli allergeni "
            "riportano (vedere Allergeni e menu per i clienti)."),
        QStringLiteral(
            "È possibile creare anche un elenco personalizzato dei tavoli del locale, da richiamare durante la "
            "compilazione delle comande: fare clic su Gestione elenco tavoli, digitare il numero o il nome del tavolo "
            "e premere il pulsante Aggiungi all'elenco. Quando sono stati inseriti tutti i tavoli, premere il pulsante "
            "Salva e chiudi."),
        QStringLiteral(
            "Per eliminare un tavolo, selezionarlo e premere il pulsante Elimina voce selezionata. L'elenco dei tavoli "
            "può essere stampato con il pulsante Stampa elenco. Allo stesso modo, con Gestione varianti per la cucina "
            "si prepara l'elenco delle note rapide per la cucina (ad esempio \"senza cipolla\" o \"ben cotta\"), "
            "ciascuna di al massimo 50 caratteri, che il cassiere potrà aggiungere sotto una portata della comanda."),
    };
}

// The first step of an order. The overview also tells that the table may be typed by hand.
QString tableStep(bool mentionTyping)
{
    // With mentionTyping false the clause is an empty QString, so the sentence closes straight
    // after the import instruction. With true it adds that the table name can be typed on the
    // spot. The leading semicolon and space belong to the clause, so neither form needs extra
    // punctuation around it.
    const QString typing =
        mentionTyping
            ? QStringLiteral("; in alternativa, il nome del tavolo può essere digitato direttamente sul momento")
            : QString();
    // The clause goes in before the full stop of the first sentence. The second sentence, on the
    // order's automatic date and time, follows in both forms.
    return QStringLiteral(
               "Il primo passo consiste nell'indicare il tavolo del cliente: premere il pulsante Importa, selezionare il "
               "tavolo nell'elenco della finestra che si apre e fare clic su Importa dati")
           + typing
           + QStringLiteral(". La data e l'ora della comanda compaiono in automatico all'apertura della finestra.");
}

// The paragraphs about the order-taking app, as the overview and the app's own topic say them.
QStringList ordersParagraphs(bool mentionTyping)
{
    // Thirteen paragraphs; the third is tableStep's, and it is the only one the flag changes.
    // After it come choosing dishes, the running total, removing items and kitchen notes, saving
    // and the unsaved-changes prompt, sending to the kitchen and the messages for later changes,
    // the archive view and its search, sharing over a local network, deleting an order, and the
    // takings summary. An edit here changes both topics that use this list at once.
    return {
        QStringLiteral(
            "L'app Ordinazioni alla Cassa si compone di due ambienti di lavoro che permettono di creare una nuova "
            "comanda e di visualizzare quelle salvate in archivio."),
        QStringLiteral(
            "Quando il cliente si presenta alla cassa, il cassiere preme il pulsante Crea nuova comanda per annotare "
            "le portate ordinate."),
        tableStep(mentionTyping),
        QStringLiteral(
            "Il secondo passo riguarda le pietanze e le bevande: si usano le icone delle portate nella colonna a "
            "sinistra della schermata. Facendo clic su un'icona compare il listino di quella portata: selezionare il "
            "prodotto con un clic, impostare la quantità con i pulsanti più e meno e premere Importa dati."),
        QStringLiteral(
            "Durante la compilazione, il pulsante Calcola totale mostra in qualsiasi momento il totale in euro delle "
            "portate inserite: è utile quando il cliente desidera conoscere in anticipo l'importo del conto."),
        QStringLiteral(
            "Se il cliente cambia idea, selezionare la voce nell'elenco delle portate ordinate ed eliminarla con il "
            "pulsante Elimina voce. Per una richiesta del cliente, selezionare la portata e premere Nota per la "
            "cucina: si sceglie una nota rapida dall'elenco o se ne scrive una, che compare sotto la portata con un "
            "importo di 0,00 euro. Eliminando una portata che ha delle note, il programma chiede se eliminare la "
            "portata insieme alle sue note: Annulla lascia tutto com'è, e una nota resta sempre sotto la sua "
            "portata. Una nota si elimina da sola selezionandola."),
        QStringLiteral(
            "Quando tutte le portate sono state inserite, salvare la comanda in archivio con il pulsante Salva; se "
            "dopo il salvataggio si corregge il tavolo, un nuovo salvataggio sposta la comanda al nuovo tavolo, "
            "senza lasciarne una copia in archivio. La comanda può anche essere stampata con il pulsante Stampa. Il pulsante Nuova avvia la comanda del "
            "cliente successivo senza lasciare la schermata. Se si chiude la schermata o si avvia una nuova comanda "
            "quando quella in corso ha modifiche non salvate, il programma chiede se salvarla prima: Sì la salva, No "
            "la scarta, Annulla permette di continuare a lavorarci."),
        QStringLiteral(
            "L'ultimo passo è l'invio della comanda tramite WhatsApp allo chef o al personale di cucina: premere il "
            "pulsante Invia, digitare il numero di cellulare del capo cuoco o di chi ne fa le veci, controllare il "
            "tavolo e le portate e premere il pulsante Invia messaggio. Il numero si salva in automatico alla "
            "chiusura della finestra e non sarà necessario digitarlo di nuovo per la comanda successiva."),
        QStringLiteral(
            "Premendo il pulsante Invia messaggio si apre in automatico WhatsApp Web con il campo del messaggio già "
            "compilato con i dati della comanda: all'utente resta soltanto da confermare l'invio. Le voci già inviate "
            "in cucina compaiono in grigio; se dopo un invio si aggiungono o si eliminano delle voci, il pulsante "
            "Invia chiede se inviare solo le novità (un messaggio di AGGIUNTA con le nuove voci e le voci ANNULLATE) "
            "oppure tutta la comanda. Se dopo un invio si corregge il tavolo, Invia comunica alla cucina che la "
            "comanda è SPOSTATA al nuovo tavolo; se si eliminano tutte le voci inviate, Invia comunica che la "
            "comanda è ANNULLATA."),
        QStringLiteral(
            "Il pulsante Visualizza comande in archivio apre un ambiente di sola consultazione che elenca tutte le "
            "comande salvate dal cassiere. Ogni comanda può essere visualizzata selezionandola e premendo il "
            "pulsante Visualizza comanda; la comanda visualizzata può anche essere stampata. Per trovare una comanda "
            "basta scriverne il tavolo o un piatto nel campo Cerca, e scegliere se serve il giorno nel campo Giorno: "
            "l'elenco si riduce mentre si scrive."),
        QStringLiteral(
            "La consultazione delle comande in archivio è utile quando il software è usato in una rete locale: il "
            "personale di cucina o i camerieri possono così seguire in tempo reale le ordinazioni ai tavoli."),
        QStringLiteral(
            "Una comanda può essere eliminata selezionandola e premendo il pulsante Elimina comanda. Occorre però "
            "fare attenzione, perché una comanda eliminata è persa per sempre."),
        QStringLiteral(
            "Il pulsante Riepilogo incassi mostra quanto è stato incassato in un periodo, leggendo le comande in "
            "archivio: oggi, ieri, gli ultimi sette giorni, il mese in corso, il mese scorso oppure dal giorno al "
            "giorno scelti con il calendario. Compaiono l'incasso, il numero delle comande, lo scontrino medio e i "
            "tavoli serviti, il grafico degli incassi per ora o per giorno e le tabelle dei piatti più venduti, "
            "delle portate e dei tavoli: facendo clic su un tavolo si elencano le sue comande, che si aprono con un "
            "doppio clic. Le comande con righe che non è stato possibile leggere sono segnalate da una striscia "
            "gialla che, con un clic, le elenca. Il riepilogo può essere stampato ed esportato in un file CSV per i "
            "fogli di calcolo; è un riepilogo gestionale e non sostituisce la chiusura fiscale giornaliera del "
            "registratore di cassa."),
    };
}

} // namespace

// The overview reads as a whole tour: two opening paragraphs, the five price-list and thirteen
// order paragraphs, then four closing ones, twenty-four in all.
HelpTopic overviewHelpTopic()
{
    // The two paragraphs that say what the program is for and how an order is put together from
    // the course lists and the table list.
    QStringList paragraphs = {
        QStringLiteral(
            "Brisella è un software progettato per prendere le ordinazioni dei clienti alla cassa di un ristorante e "
            "inviarle in cucina tramite WhatsApp. È pensato per i gestori di ristoranti, trattorie, pizzerie e locali "
            "simili che desiderano rendere più rapida la comunicazione fra la cassa e la cucina, compilando "
            "velocemente le comande dei clienti e inviandole tramite WhatsApp allo chef o al personale di cucina."),
        QStringLiteral(
            "La comanda si compila in pochi istanti importando i dati dai menu delle portate e dall'elenco dei tavoli "
            "del locale con gli appositi pulsanti: il cassiere annota i piatti e le bevande ordinati insieme al tavolo "
            "del cliente, poi salva la comanda in archivio e la invia tramite WhatsApp al personale di cucina."),
    };
    // Appended after the introduction, so the tour follows the same order as the app topics: price
    // list first, then orders.
    paragraphs += priceListParagraphs();
    // true keeps the clause on typing a table by hand; ordersHelpTopic passes false, so this tour
    // is the only text that carries it.
    paragraphs += ordersParagraphs(true);
    // Four closing paragraphs: use on a local network; where the data folder lies and how to back
    // it up; the access password and its first-time value; and a closing word on how quickly the
    // program is learnt. The data-folder paragraph is a short form of what dataFolderHelpTopic
    // says at length.
    paragraphs += {
        QStringLiteral(
            "Il software può essere usato anche in una rete locale se si ha necessità di condividere gli archivi fra "
            "più postazioni di lavoro."),
        QStringLiteral(
            "Tutti i dati di Brisella stanno nella cartella dei dati: con il programma installato è la cartella "
            "nascosta .local/share/Brisella dentro la cartella personale dell'utente, a meno che non se ne sia scelta "
            "un'altra nella schermata Cartella dei dati, che si apre dall'icona Informazioni della schermata di avvio "
            "e mostra sempre la cartella in uso. Per fare una copia di sicurezza di tutti gli archivi basta chiudere "
            "Brisella e copiare l'intera cartella dei dati su una chiavetta USB o un disco esterno."),
        QStringLiteral(
            "L'accesso al software è protetto da una password aggiornabile dall'utente che può essere cambiata tutte "
            "le volte che si desidera. Per il primo accesso al programma la password da utilizzare è "
            "\"benvenutocassa\", da digitare senza le virgolette."),
        QStringLiteral(
            "Brisella è lo strumento ideale per offrire al personale di un ristorante un sistema rapido con cui "
            "gestire le ordinazioni dei clienti alla cassa e inviarle con WhatsApp al capo cuoco. L'utente resterà "
            "piacevolmente sorpreso da quanto poco tempo occorra per imparare a usarlo."),
    };
    // Brace initialisation fills the HelpTopic's title first and its paragraph list second. Every
    // topic function in this file returns this same shape.
    return {QStringLiteral("Uno sguardo a Brisella"), paragraphs};
}

// Eight paragraphs on the data folder: what it holds and that it is plain text files; its default
// place under the user's home; how the data-folder screen shows and changes it; backing up;
// restoring and moving to another computer; sharing one folder among several tills; the example
// restaurant to try out; and the command-line option and manual page.
HelpTopic dataFolderHelpTopic()
{
    // The inner braces build the paragraph list in place. The order of the literals is the order
    // helpTopicText joins them in.
    return {
        QStringLiteral("La cartella dei dati"),
        {
            QStringLiteral(
                "Brisella tiene tutti i suoi dati nella cartella dei dati: i dodici listini delle portate, l'elenco "
                "dei tavoli, le note rapide per la cucina, le comande in archivio, il numero WhatsApp della cucina e "
                "la password. Sono semplici file di testo, senza server né database: chi ha la cartella ha tutto."),
            QStringLiteral(
                "Con il programma installato, la cartella dei dati è .local/share/Brisella dentro la cartella "
                "personale dell'utente, per esempio /home/mario/.local/share/Brisella. Il nome .local comincia con un "
                "punto, perciò la cartella è nascosta: nel gestore dei file la si mostra con Ctrl+H. Brisella la crea "
                "da sé al primo avvio, con la password iniziale."),
            QStringLiteral(
                "La cartella in uso si legge sempre nella schermata Informazioni, che si apre con l'icona Informazioni "
                "della schermata di avvio, accanto alla voce Cartella dei dati. Facendo clic su Cartella dei dati si "
                "apre la schermata Cartella dei dati: mostra la cartella in uso e perché è quella; con Sfoglia... se "
                "ne sceglie un'altra, per esempio una cartella condivisa in rete o una chiavetta USB, e Brisella dice "
                "che cosa contiene. Con Salva la nuova cartella vale dal prossimo avvio del programma; Cartella "
                "predefinita torna alla cartella dei dati di partenza. Una cartella che non ha ancora una password "
                "riceve quella iniziale."),
            QStringLiteral(
                "Per fare una copia di sicurezza basta chiudere Brisella e copiare l'intera cartella dei dati su una "
                "chiavetta USB, un disco esterno o un altro computer: contiene tutto ciò che serve. Conviene farlo "
                "ogni giorno a fine servizio, tenendo più copie con la data nel nome."),
            QStringLiteral(
                "Per ripristinare una copia, chiudere Brisella e copiarne i file nella cartella dei dati, sostituendo "
                "quelli presenti, oppure scegliere la cartella della copia nella schermata Cartella dei dati. Allo "
                "stesso modo si porta la cassa su un nuovo computer."),
            QStringLiteral(
                "Più casse possono lavorare sulla stessa cartella dei dati condivisa in rete: su ogni cassa la si "
                "sceglie nella schermata Cartella dei dati. Se all'avvio la cartella condivisa non è raggiungibile, "
                "Brisella lo dice e indica la cartella che usa al suo posto."),
            QStringLiteral(
                "Per provare il programma c'è una trattoria di esempio, installata con Brisella nella cartella "
                "/usr/share/brisella/examples: i dodici listini, l'elenco dei tavoli e le note per la cucina, e nella "
                "sottocartella archivio una sessantina di comande. Per provarla, creare una nuova cartella, copiarvi "
                "i file di examples e quelli di examples/archivio, tutti insieme e senza sottocartelle, sceglierla "
                "nella schermata Cartella dei dati e riavviare Brisella; la password è quella iniziale. Finita la "
                "prova, si torna ai propri dati scegliendo di nuovo la loro cartella, o con Cartella predefinita se "
                "non se n'era scelta una."),
            QStringLiteral(
                "Da un terminale, il comando brisella --folder CARTELLA usa CARTELLA come cartella dei dati per quel "
                "solo avvio; man brisella descrive il programma e i suoi file."),
        }};
}

// The price-list topic is exactly the five shared paragraphs under its own title, so its wording
// cannot drift from the overview's.
HelpTopic priceListHelpTopic()
{
    // Each call to the helper builds a separate list, so changing the returned topic's paragraphs
    // does not touch the overview's.
    return {QStringLiteral("App Menu Portate"), priceListParagraphs()};
}

// false drops the typing clause, so this topic's third paragraph ends at the import instruction
// and then gives the date-and-time sentence.
HelpTopic ordersHelpTopic()
{
    return {QStringLiteral("App Ordinazioni alla Cassa"), ordersParagraphs(false)};
}

// Four paragraphs on the bill: what the bill screen totals and how discount and service are
// applied and written into the order; the equal split with its 2 to 50 shares and their rounding;
// the split by dishes, one unit at a time; and the pre-bill printout, which leaves the archived
// order as it was.
HelpTopic billHelpTopic()
{
    // The share example in the text, 1 × 33,34 + 2 × 33,33, adds up to 100,00. It shows the stated
    // rule that the shares always sum to the total, with the odd cent falling on one share.
    return {
        QStringLiteral("Il conto"),
        {
            QStringLiteral(
                "Il comando Conto della schermata delle ordinazioni apre il conto della comanda: il totale dei piatti, "
                "lo sconto, il servizio, il coperto e il totale da pagare. Lo sconto si indica in euro oppure in "
                "percentuale dei piatti; il servizio è una percentuale dei piatti già scontati e non si applica mai al "
                "coperto. Con Applica sconto e servizio lo sconto e il servizio diventano le voci Sconto e Servizio "
                "della comanda, così la comanda salvata, la sua visualizzazione e il riepilogo degli incassi dicono "
                "lo stesso totale del conto."),
            QStringLiteral(
                "Alla romana divide il totale in quote uguali, da 2 a 50, con i tasti meno e più. Le quote sono al "
                "centesimo e sommano sempre il totale: quando non sono tutte uguali il conto lo dice, per esempio "
                "3 quote: 1 × 33,34 + 2 × 33,33. Se nelle impostazioni del conto le quote si arrotondano a 0,10, "
                "0,50 o 1,00, tutte le quote tranne l'ultima sono arrotondate per eccesso e l'ultima paga il resto."),
            QStringLiteral(
                "Per piatti divide il conto fra più parti: si sceglie una voce nell'elenco e poi la parte, un'unità "
                "alla volta, con i pulsanti Parte 1, Parte 2 e seguenti o con i tasti da 1 a 9; così tre caffè "
                "possono andare due a una parte e uno a un'altra. Anche i coperti si assegnano alle parti. Sconto e "
                "servizio si ripartiscono in proporzione ai piatti di ciascuna parte e le parti sommano esattamente "
                "il totale del conto."),
            QStringLiteral(
                "Stampa preconto stampa il conto, o una parte dopo l'altra, con la scritta PRECONTO - DOCUMENTO NON "
                "FISCALE: la ricevuta fiscale resta compito del registratore di cassa. Dividere il conto non cambia "
                "nulla nell'archivio: la comanda resta una sola. Dalla visualizzazione di una comanda in archivio il "
                "comando Conto ristampa il conto di quella comanda senza modificarla."),
        }};
}

// Four paragraphs on allergens: the fourteen numbered allergens and how they are set for each
// dish, with frozen marked apart and "not given" kept distinct from "none"; the separate allergen
// file beside each list; what the till shows on import and the warning tied to the allergy notes;
// and the customer menu and allergen register printouts.
HelpTopic allergensHelpTopic()
{
    // The first paragraph fixes the numbering 1 to 14. The later paragraphs refer to the allergens
    // by those numbers instead of repeating the names.
    return {
        QStringLiteral("Allergeni e menu per i clienti"),
        {
            QStringLiteral(
                "Di ogni pietanza dei listini si indicano i 14 allergeni che la legge chiede di dichiarare, numerati "
                "da 1 a 14: 1 cereali contenenti glutine, 2 crostacei, 3 uova, 4 pesce, 5 arachidi, 6 soia, 7 latte, "
                "8 frutta a guscio, 9 sedano, 10 senape, 11 semi di sesamo, 12 anidride solforosa e solfiti, "
                "13 lupini, 14 molluschi. Nella finestra del listino di una portata si seleziona la pietanza "
                "nell'elenco e si premono gli allergeni che contiene; Nessun allergene dichiara che non ne contiene "
                "alcuno e Surgelato segna la pietanza preparata con un prodotto surgelato. Una pietanza di cui non è "
                "stato indicato nulla resta con gli allergeni non indicati, che non vuol dire senza allergeni. Salva "
                "e chiudi salva insieme il listino e i suoi allergeni."),
            QStringLiteral(
                "Gli allergeni di ogni listino stanno in un file a parte della cartella dei dati (Allergeni_Pizze.lst "
                "accanto a Listino_Pizze.lst): i listini restano come sono e le casse che non conoscono gli "
                "allergeni continuano a leggerli. Una pietanza tolta dal listino da una di queste casse conserva i "
                "suoi allergeni, e il registro degli allergeni la mostra come non in listino."),
            QStringLiteral(
                "Alla cassa, nella finestra di importazione di una portata, accanto a ogni pietanza compaiono i "
                "numeri dei suoi allergeni (l'asterisco indica il surgelato) e sotto l'elenco quelli della pietanza "
                "scelta, per nome. Fra le note per la cucina c'è una voce Allergia per ciascuno dei 14 allergeni, ad "
                "esempio Allergia: frutta a guscio: se una nota così sta sotto una pietanza che contiene "
                "quell'allergene, o di cui gli allergeni non sono indicati, il programma avvisa prima di salvare, "
                "stampare o inviare la comanda."),
            QStringLiteral(
                "Nel Menu Portate, Stampa menu prepara il menu da mettere sui tavoli: l'intestazione del conto, le "
                "portate nel loro ordine con i prezzi e i numeri degli allergeni, il coperto e, in fondo a ogni "
                "pagina, la legenda dei 14 allergeni e dell'asterisco. Si stampa o si salva in PDF, oppure si salva "
                "come pagina web per il sito del ristorante. Registro allergeni stampa per il personale la tabella "
                "di tutte le pietanze con i 14 allergeni, portata per portata, con la data di stampa."),
        }};
}

// Seven paragraphs on the bill settings: where they are opened and stored; the header of up to
// four lines and the closing line; cover charge and service percentage; share rounding; saving and
// the unsaved-changes prompt; the covers field on the order; and the three names reserved for bill
// items.
HelpTopic billSettingsHelpTopic()
{
    // The rounding paragraph here and the equal-split paragraph of billHelpTopic state the same
    // rule from two sides: all shares but the last are rounded up, and the last pays the rest.
    return {
        QStringLiteral("Impostazioni del conto"),
        {
            QStringLiteral(
                "Nell'app Menu Portate, il collegamento Conto apre la schermata Impostazioni del conto, in cui il "
                "gestore imposta una volta per tutte ciò che compare sul conto del cliente. Le impostazioni stanno nel file "
                "Impostazioni_Conto.ini della cartella dei dati e valgono per tutte le casse che la condividono."),
            QStringLiteral(
                "L'intestazione del conto ha fino a quattro righe: di solito il nome del locale, l'indirizzo, il "
                "telefono e la partita IVA. La riga di chiusura, per esempio \"Grazie e arrivederci\", compare in "
                "fondo al conto. Ogni riga può contenere al massimo 60 caratteri."),
            QStringLiteral(
                "Il coperto a persona è un importo in euro con la virgola decimale, per esempio 2,00; con 0,00 il "
                "coperto non si applica. Il coperto si può chiedere solo se è indicato nel menu esposto ai clienti. "
                "Il servizio è una percentuale da 0 a 100, per esempio 10 oppure 12,5; con 0 il servizio non si "
                "applica. Il servizio si calcola sulle portate dopo l'eventuale sconto, mai sul coperto."),
            QStringLiteral(
                "L'arrotondamento delle quote vale quando il conto si divide alla romana: con 0,01 euro ogni quota è "
                "esatta al centesimo; con 0,10, 0,50 o 1,00 euro le quote si arrotondano per eccesso a quella cifra "
                "e l'ultima paga il resto, così che la somma delle quote sia sempre il totale del conto."),
            QStringLiteral(
                "Salva e chiudi scrive le impostazioni; Chiudi lascia la schermata e, se qualcosa è stato cambiato, "
                "chiede prima se salvare: Sì salva, No lascia le impostazioni com'erano, Annulla permette di "
                "continuare. Un valore non valido, come un coperto scritto con il punto invece della virgola, viene "
                "segnalato e non è salvato."),
            QStringLiteral(
                "Quando il coperto è impostato, nella schermata della comanda il campo Coperti indica il numero delle "
                "persone al tavolo, da 0 a 99, con i pulsanti meno e più o con la tastiera. La comanda riceve allora "
                "la voce Coperto, con le persone come quantità e il loro coperto come importo; con 0 persone la voce "
                "sparisce. In cucina la comanda arriva con il numero dei coperti in testa, e una variazione delle "
                "persone viene comunicata come tale, senza annullare alcuna portata. Senza coperto impostato il "
                "campo resta spento."),
            QStringLiteral(
                "Coperto, Sconto e Servizio sono voci riservate al conto: nessun listino può contenere una pietanza "
                "con uno di questi nomi."),
        }};
}

// Seven paragraphs on the roll printers: the three departments and this till's bill printer; which
// settings are shared through the data folder and which stay with this computer; the four kinds of
// connection; columns per paper width, the code page, cut and drawer; which course goes to which
// department; the test print and preview; and saving.
HelpTopic printersHelpTopic()
{
    // The column counts the text offers, 32, 42 and 48, are tied to paper width and font. The
    // test-print paragraph tells the user to read a wrapped ruler as wrong columns and wrong
    // accents or euro sign as the wrong code page.
    return {
        QStringLiteral("Stampanti"),
        {
            QStringLiteral(
                "Nell'app Menu Portate, il collegamento Stampanti apre la schermata in cui si indicano le stampanti a "
                "rotolo (58 o 80 mm, con i comandi ESC/POS) dei tre reparti, Cucina, Pizzeria e Bar, e la stampante "
                "del conto di questa cassa. I nomi dei reparti si possono cambiare; due reparti non possono avere "
                "lo stesso nome."),
            QStringLiteral(
                "Le stampanti dei reparti stanno nel file Stampanti.ini della cartella dei dati e valgono per tutte "
                "le casse che la condividono, perché ogni cassa manda le comande alla stessa cucina. La stampante del "
                "conto e il nome della cassa appartengono invece a questo computer, dato che una stampante USB è "
                "collegata a una sola cassa: stanno nelle impostazioni dell'utente, accanto alla scelta della "
                "cartella dei dati."),
            QStringLiteral(
                "Per ogni stampante si sceglie il collegamento. Rete: l'indirizzo della stampante (per esempio "
                "192.168.1.50) e la porta, di solito 9100. USB (dispositivo): il file del dispositivo, per esempio "
                "/dev/usb/lp0; l'utente deve far parte del gruppo lp. Coda di stampa: il nome di una stampante che il "
                "sistema conosce già, a cui lo scontrino va così com'è. Nessuna: il reparto riceve la comanda con "
                "WhatsApp e il conto si stampa su foglio A4, come prima."),
            QStringLiteral(
                "Le colonne dipendono dalla carta: 32 per la carta da 58 mm, 42 per quella da 80 mm, 48 per la carta "
                "da 80 mm con il carattere piccolo. La codifica Windows-1252 va bene per la maggior parte delle "
                "stampanti; PC858 serve a quelle che non la conoscono. Taglio fa tagliare la carta alla fine dello "
                "scontrino, Cassetto apre il cassetto del denaro collegato alla stampante."),
            QStringLiteral(
                "Nella scheda Portate ogni portata va a un reparto: le pizze alla Pizzeria; bevande, vini, liquori e "
                "caffetteria al Bar; il resto alla Cucina, se non si sceglie diversamente. Il nome della cassa compare "
                "sulle comande stampate."),
            QStringLiteral(
                "Stampa di prova manda alla stampante della scheda scelta uno scontrino con le lettere accentate "
                "e il simbolo dell'euro, un righello delle colonne e il nome della codifica: se le lettere o l'euro "
                "escono sbagliati, va cambiata la codifica; se il righello va a capo, vanno cambiate le colonne. "
                "Mentre la stampa è in corso la schermata resta utilizzabile; una stampante spenta o scollegata viene "
                "segnalata entro pochi secondi con il motivo. Anteprima mostra lo stesso scontrino sullo schermo, "
                "come uscirà sulla carta."),
            QStringLiteral(
                "Salva scrive le impostazioni; Chiudi lascia la schermata e, se qualcosa è stato cambiato, chiede "
                "prima se salvare: Sì salva, No lascia le impostazioni com'erano, Annulla permette di continuare."),
        }};
}

// Returns the eight topics in this order: overview, price list, orders, bill settings, bill,
// printers, allergens, data folder. Bill settings come before the bill, and the data folder comes
// last even though the overview already touches on it.
QList<HelpTopic> allHelpTopics()
{
    // The list is built in one braced expression, so each of the eight topic functions runs
    // exactly once per call and rebuilds its paragraphs.
    return {overviewHelpTopic(), priceListHelpTopic(), ordersHelpTopic(),    billSettingsHelpTopic(),
            billHelpTopic(),     printersHelpTopic(),  allergensHelpTopic(), dataFolderHelpTopic()};
}

// Joins the paragraphs with two CRLF pairs, so each paragraph ends its line and a blank line
// stands between two. An empty list gives an empty string, and one paragraph comes back unchanged.
// Three paragraphs give "A\r\n\r\nB\r\n\r\nC", with no separator after the last.
QString helpTopicText(const HelpTopic &topic)
{
    return topic.paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace brisella
