// The site's page of licences, made from the files that state them: the
// project's LICENSE, the copyright file as the Debian package ships it
// (packaging/copyright, machine-readable: a stanza per group of files with
// its copyright holders, licences and the versions of the data, then each
// licence in full), and the maps' own line on their sources. Nothing of
// them is written here again.

const escapeHtml = (text) => text.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);

// The copyright file's paragraphs, each a map of its fields; a field's
// lines after its first are kept as lines, " ." standing for an empty one.
export function copyrightParagraphs(text) {
  const paragraphs = [];
  for (const block of text.split(/\n\s*\n/)) {
    const fields = new Map();
    let name = null;
    for (const line of block.split("\n")) {
      if (line.trim() === "") continue;
      const field = /^([A-Za-z-]+):\s?(.*)$/.exec(line);
      if (field && !line.startsWith(" ")) {
        name = field[1];
        fields.set(name, [field[2]]);
      } else if (name) {
        fields.get(name).push(line.trim() === "." ? "" : line.replace(/^ /, ""));
      }
    }
    if (fields.size > 0) paragraphs.push(fields);
  }
  return paragraphs;
}

// Lines as paragraphs of text; indented runs and empty lines kept apart.
function paragraphsOf(lines) {
  const out = [];
  let current = [];
  const flush = () => {
    if (current.length > 0) out.push(`<p>${escapeHtml(current.join(" ").trim())}</p>`);
    current = [];
  };
  for (const line of lines) {
    if (line.trim() === "") flush();
    else if (/^\s*\*/.test(line)) {
      flush();
      current.push(line);
    } else current.push(line.trim());
  }
  flush();
  return out.join("\n");
}

const linked = (html) =>
  html.replace(/https?:\/\/[^\s<>"),]+[^\s<>"),.]/g, (url) => `<a href="${url}">${url}</a>`);

function filesSection(fields, headingOf) {
  const files = fields.get("Files").join(" ").trim();
  const heading = headingOf(files);
  const holders = fields.get("Copyright") ?? [];
  return [
    `<section><h3>${escapeHtml(heading)}</h3>`,
    `<p>Copyright: ${holders.map((line) => escapeHtml(line.trim())).join("; ")}</p>`,
    `<p>Licence: ${escapeHtml(fields.get("License")[0])}</p>`,
    linked(paragraphsOf(fields.get("Comment") ?? [])),
    "</section>",
  ].join("\n");
}

function licenceSection(fields) {
  const [name, ...text] = fields.get("License");
  return [
    `<section><h3 id="licence-${escapeHtml(name)}">${escapeHtml(name)}</h3>`,
    `<pre>${linked(escapeHtml(text.join("\n")))}</pre>`,
    "</section>",
  ].join("\n");
}

// The licences' part of a page, from the texts of LICENSE and of the
// copyright file, the maps' line on their sources, and what the site names
// each group of files by (`headingOf(files)`, which fails on a group it
// does not know, so that a stanza added is not left unnamed).
export function licencesHtml({ licence, copyright, mapSource, headingOf }) {
  const paragraphs = copyrightParagraphs(copyright);
  const header = paragraphs.find((fields) => fields.has("Upstream-Name"));
  const groups = paragraphs.filter(
    (fields) => fields.has("Files") && fields.get("Files")[0].trim() !== "*",
  );
  // The MIT licence's text is the project's own, given in full above.
  const texts = paragraphs.filter(
    (fields) => !fields.has("Files") && fields.has("License") && fields.get("License")[0] !== "MIT",
  );
  return [
    "<h1>Licences</h1>",
    `<p>${escapeHtml(header.get("Upstream-Name")[0])} is under the licence below; the data it ` +
      "draws its nations, capitals, cities and maps from carries its own, each with its " +
      "version, licence and notice.</p>",
    "<h2>Geovanta</h2>",
    `<pre>${escapeHtml(licence.trimEnd())}</pre>`,
    "<h2>The data</h2>",
    `<p>The maps: ${escapeHtml(mapSource)}.</p>`,
    ...groups.map((fields) => filesSection(fields, headingOf)),
    "<h2>The licences in full</h2>",
    "<p>MIT: as Geovanta's above, with its own copyright holders.</p>",
    ...texts.map(licenceSection),
  ].join("\n");
}
