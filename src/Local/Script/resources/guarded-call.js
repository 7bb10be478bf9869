// The engine hands a thrown string back as if it had been returned, so the two are told apart here. A result that is
// to be text is read from its JSON here too: the engine reads a long page's JSON far sooner than the caller could.
(function (name, args, asText) {
    try {
        if (typeof DrovikCore === "undefined" || !DrovikCore.call)
            return {};
        var result = DrovikCore.call(name, args);
        if (result === undefined)
            return {};
        if (!asText)
            return { text: String(result) };
        var value = JSON.parse(result);
        return typeof value === "string" ? { text: value } : {};
    } catch (error) {
        return { exception: String(error) || name };
    }
})
