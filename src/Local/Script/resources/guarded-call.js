// The engine hands a thrown string back as if it had been returned, so the two are told apart here.
(function (name, args) {
    try {
        if (typeof DrovikCore === "undefined" || !DrovikCore.call)
            return {};
        var result = DrovikCore.call(name, args);
        return result === undefined ? {} : { text: String(result) };
    } catch (error) {
        return { exception: String(error) || name };
    }
})
