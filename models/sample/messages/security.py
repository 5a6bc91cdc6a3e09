"""What the security dialogs say."""

from generator import *

fixed_strings({
    5006: ("Copy protection makes a document hard to read on a copy, and some copiers refuse it. Print with it?",
           "Kopierschutz erschwert das Lesen einer Kopie, und manche Kopierer verweigern sie. Damit drucken?"),
    5007: ("The printer holds the job until you type its password in at the printer.",
           "Der Drucker hält den Auftrag zurück, bis Sie am Drucker sein Kennwort eingeben."),
    7004: ("The password must have four digits, or none.", "Das Kennwort muss vier Ziffern haben, oder keine."),
})
