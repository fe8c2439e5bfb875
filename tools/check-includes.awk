# Reads the files of src/ and reports each include that breaks one of these rules:
#
# - Includes point downwards: app -> game folders -> services -> engine.
# - social_sdk and the layers below the game know nothing of each other.
# - A library's headers are seen only by the folders that wrap it, also by way of other headers.

BEGIN {
    # The start of a library header's path, and the folders that may see it.
    wrappers["SDL"] = "(engine|services/device)/"
    wrappers["(GL|GLES[23]|EGL|KHR)/"] = "engine/render/"
    wrappers["(bullet/|bt[A-Z]|Bullet[A-Z]|LinearMath/)"] = "engine/physics/"
    wrappers["AL/"] = "engine/audio/"
    wrappers["(ft2build|freetype/|hb[-.]|harfbuzz/|fontconfig/)"] = "engine/(ui|render)/"
    wrappers["(imgui|stb)"] = "engine/"
    wrappers["glm/"] = "engine/"
    wrappers["utf8proc"] = "engine/"
    wrappers["(yaml-cpp/|pugixml)"] = "engine/data/"
    wrappers["(sqlite3|nlohmann/)"] = "(engine/data|social_sdk)/"
    wrappers["curl/"] = "services/"
    wrappers["CLI/"] = "app/"

    for (i = 1; i < ARGC; i++) exists[withoutSrc(ARGV[i])] = 1
}

/^[ \t]*#[ \t]*include[ \t]*["<]/ {
    split($0, pieces, /["<>]/)
    count++
    from[count] = withoutSrc(FILENAME)
    to[count] = pieces[2]
    line[count] = FNR
    isQuoted[count] = $0 ~ /include[ \t]*"/
}

END {
    for (i = 1; i <= count; i++) checkDirection(i)
    for (library in wrappers) checkLibrary(library)
    exit (problems > 0)
}

function withoutSrc(path) { return substr(path, length("src/") + 1) }

function topFolder(path) { return substr(path, 1, index(path, "/") - 1) }

function height(path,    folder) {
    folder = topFolder(path)
    return folder == "engine" ? 0 : folder == "services" ? 1 : folder == "app" ? 3 : 2
}

function report(i, problem) {
    printf "src/%s:%d: %s: %s\n", from[i], line[i], to[i], problem
    problems++
}

function checkDirection(i) {
    if (!(to[i] in exists)) {
        if (isQuoted[i]) report(i, "give the path of a file from src/, or use <> for a library")
    } else if (topFolder(from[i]) == "social_sdk" && topFolder(to[i]) != "social_sdk") {
        report(i, "social_sdk may include nothing of the game")
    } else if (height(to[i]) > height(from[i])) {
        report(i, "includes must point downwards (app -> game -> services -> engine)")
    }
}

# Follows the library from file to file until no more are found that see it.
function checkLibrary(library,    sees, spread, i) {
    do {
        spread = 0
        for (i = 1; i <= count; i++) {
            if (from[i] in sees || !(to[i] in sees || to[i] ~ "^" library)) continue
            if (from[i] ~ "^" wrappers[library]) {
                sees[from[i]] = spread = 1
            } else if (!((i, library) in reported)) {
                reported[i, library] = 1
                report(i, "brings in a library header that belongs in " wrappers[library])
            }
        }
    } while (spread)
}
